// Sizes and counts written into fields narrower than std::size_t. A value
// that does not fit its field stops the write with std::length_error; it is
// never stored modulo the field's width, which would make a file that reads
// back as something else.
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace DgnV7 {

// `value` as a `Field`; throws std::length_error naming `what` when it does
// not fit.
template <class Field> Field FitField(std::size_t value, const char* what) {
  static_assert(std::numeric_limits<Field>::is_integer,
                "a field holds an integer");
  constexpr auto kMax =
      static_cast<std::size_t>(std::numeric_limits<Field>::max());
  if (value > kMax) {
    throw std::length_error(std::string(what) + " of " + std::to_string(value) +
                            " does not fit its field (at most " +
                            std::to_string(kMax) + ")");
  }
  return static_cast<Field>(value);
}

} // namespace DgnV7
