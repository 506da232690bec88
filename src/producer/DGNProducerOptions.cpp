//===- DGNProducerOptions.cpp - Options the host gives the producer -------===//

#include "vesk/dgn_producer/DGNProducerOptions.h"

namespace Vesk {

/// The private record behind DGNProducerOptions, with the defaults a new
/// options object answers.
struct DGNProducerOptionsData {
  // While this is off, RegisterObject stops after adding an object to the registry and records no
  // file for its components.
  bool produceFileForComponent = false;
  LevelSymbologyEnum levelSymbologyType = LevelSymbologyEnum::ElementSymbology;
  MergeCurveStrategyEnum mergeCurveStrategyType =
      MergeCurveStrategyEnum::MergeBySymbology;
  PropertySearchScopeEnum propertySearchScope = PropertySearchScopeEnum::Scope3;
  RootModelProduceOptionEnum rootModelProduceOption =
      RootModelProduceOptionEnum::Option1;
  // Starts as an empty set, not a null one, because the container's default constructor allocates
  // it.
  LinkageIDContainer requestedLinkageIDs;
};

// The record is owned through a plain pointer that the accessors follow without a test, so it has
// to exist from construction until the destructor deletes it.
DGNProducerOptions::DGNProducerOptions() : data(new DGNProducerOptionsData) {}

DGNProducerOptions::~DGNProducerOptions() { delete data; }

bool DGNProducerOptions::ProduceFileForComponent() const {
  return data->produceFileForComponent;
}

LevelSymbologyEnum DGNProducerOptions::LevelSymbologyType() const {
  return data->levelSymbologyType;
}

MergeCurveStrategyEnum DGNProducerOptions::MergeCurveStrategyType() const {
  return data->mergeCurveStrategyType;
}

PropertySearchScopeEnum DGNProducerOptions::PropertySearchScope() {
  return data->propertySearchScope;
}

RootModelProduceOptionEnum DGNProducerOptions::RootModelProduceOption() const {
  return data->rootModelProduceOption;
}

// Returned by value, and the container copies its whole set, so calling Add on the result changes
// only the caller's copy. To change the options, pass the edited container back through
// SetRequestedLinkageIDs.
LinkageIDContainer DGNProducerOptions::RequestedLinkageIDs() const {
  return data->requestedLinkageIDs;
}

void DGNProducerOptions::SetProduceFileForComponent(bool value) {
  data->produceFileForComponent = value;
}

void DGNProducerOptions::SetLevelSymbologyType(LevelSymbologyEnum value) {
  data->levelSymbologyType = value;
}

void DGNProducerOptions::SetMergeCurveStrategyType(
    MergeCurveStrategyEnum value) {
  data->mergeCurveStrategyType = value;
}

void DGNProducerOptions::SetPropertySearchScope(PropertySearchScopeEnum value) {
  data->propertySearchScope = value;
}

void DGNProducerOptions::SetRootModelProduceOption(
    RootModelProduceOptionEnum value) {
  data->rootModelProduceOption = value;
}

// Replaces the set instead of merging into it: with {1, 2} held, passing {5} leaves {5}. The
// caller keeps its own container.
void DGNProducerOptions::SetRequestedLinkageIDs(const LinkageIDContainer &ids) {
  data->requestedLinkageIDs = ids;
}

} // namespace Vesk
