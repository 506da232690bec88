//===- Sha1Digest.cpp - SHA-1 of short texts, by OpenSSL ------------------===//

#include "Sha1Digest.h"

#include <openssl/core.h>
#include <openssl/core_dispatch.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstring>

namespace Vesk {
namespace {

/// The functions of one provider's SHA-1 implementation, with the provider
/// context they are called with.
struct Sha1Functions {
  OSSL_FUNC_digest_newctx_fn *newState = nullptr;
  OSSL_FUNC_digest_freectx_fn *freeState = nullptr;
  OSSL_FUNC_digest_init_fn *start = nullptr;
  OSSL_FUNC_digest_update_fn *add = nullptr;
  OSSL_FUNC_digest_final_fn *finish = nullptr;
  void *providerContext = nullptr;

  bool Complete() const {
    return newState && freeState && start && add && finish;
  }
};

/// Whether the ':'-separated \p names hold \p name.
bool NamesHold(const char *names, const char *name) {
  const std::size_t length = std::strlen(name);
  for (const char *at = names; at && *at;) {
    const char *end = std::strchr(at, ':');
    const std::size_t size =
        end ? static_cast<std::size_t>(end - at) : std::strlen(at);
    if (size == length && std::strncmp(at, name, length) == 0)
      return true;
    at = end ? end + 1 : nullptr;
  }
  return false;
}

void Take(const OSSL_DISPATCH *function, Sha1Functions &found) {
  switch (function->function_id) {
  case OSSL_FUNC_DIGEST_NEWCTX:
    found.newState = OSSL_FUNC_digest_newctx(function);
    break;
  case OSSL_FUNC_DIGEST_FREECTX:
    found.freeState = OSSL_FUNC_digest_freectx(function);
    break;
  case OSSL_FUNC_DIGEST_INIT:
    found.start = OSSL_FUNC_digest_init(function);
    break;
  case OSSL_FUNC_DIGEST_UPDATE:
    found.add = OSSL_FUNC_digest_update(function);
    break;
  case OSSL_FUNC_DIGEST_FINAL:
    found.finish = OSSL_FUNC_digest_final(function);
    break;
  default:
    break;
  }
}

/// The SHA-1 functions of the provider that EVP_MD_fetch chooses for
/// "SHA1". The fetched digest is kept for the life of the process, and with
/// it the provider whose functions these are.
const EVP_MD *FetchedSha1() {
  static EVP_MD *const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  return sha1;
}

Sha1Functions FindSha1Functions() {
  Sha1Functions found;
  const EVP_MD *sha1 = FetchedSha1();
  const OSSL_PROVIDER *provider = sha1 ? EVP_MD_get0_provider(sha1) : nullptr;
  if (!provider)
    return found;
  int noCache = 0;
  const OSSL_ALGORITHM *algorithms =
      OSSL_PROVIDER_query_operation(provider, OSSL_OP_DIGEST, &noCache);
  for (const OSSL_ALGORITHM *algorithm = algorithms;
       algorithm && algorithm->algorithm_names; ++algorithm) {
    if (!NamesHold(algorithm->algorithm_names, "SHA1"))
      continue;
    for (const OSSL_DISPATCH *function = algorithm->implementation;
         function && function->function_id != 0; ++function)
      Take(function, found);
    break;
  }
  OSSL_PROVIDER_unquery_operation(provider, OSSL_OP_DIGEST, algorithms);
  found.providerContext = OSSL_PROVIDER_get0_provider_ctx(provider);
  return found;
}

const Sha1Functions &Functions() {
  static const Sha1Functions functions = FindSha1Functions();
  return functions;
}

/// A thread's SHA-1 state, made on its first digest.
class Sha1State {
public:
  Sha1State()
      : functions(Functions()),
        state(functions.Complete()
                  ? functions.newState(functions.providerContext)
                  : nullptr) {}
  ~Sha1State() {
    if (state)
      functions.freeState(state);
  }
  Sha1State(const Sha1State &) = delete;
  Sha1State &operator=(const Sha1State &) = delete;

  /// False when the provider's functions were not all found.
  bool Ready() const { return state != nullptr; }

  bool Digest(const void *bytes, std::size_t size,
              unsigned char (&digest)[kSha1DigestBytes]) {
    std::size_t length = 0;
    return state && functions.start(state, nullptr) == 1 &&
           functions.add(state, static_cast<const unsigned char *>(bytes),
                         size) == 1 &&
           functions.finish(state, digest, &length, sizeof digest) == 1 &&
           length == kSha1DigestBytes;
  }

private:
  const Sha1Functions &functions;
  void *state;
};

/// The same digest through the EVP interface, for a provider that does not
/// publish its SHA-1 functions under that name.
bool EvpDigest(const void *bytes, std::size_t size,
               unsigned char (&digest)[kSha1DigestBytes]) {
  const EVP_MD *sha1 = FetchedSha1();
  unsigned int length = 0;
  return sha1 && EVP_Digest(bytes, size, digest, &length, sha1, nullptr) == 1 &&
         length == kSha1DigestBytes;
}

} // namespace

bool Sha1Digest(const void *bytes, std::size_t size,
                unsigned char (&digest)[kSha1DigestBytes]) {
  thread_local Sha1State state;
  return state.Ready() ? state.Digest(bytes, size, digest)
                       : EvpDigest(bytes, size, digest);
}

} // namespace Vesk
