//===- Sha1Digest.h - SHA-1 of short texts, by OpenSSL --------------------===//
//
// The digest behind StringUtil::AStringToSHA1, which the producer calls for
// nearly every object it makes. A digest of a 50-byte id through the EVP
// interface costs about twice the compression itself: a context copied or
// set up again, its state allocated and freed, checks at every step. Here
// the SHA-1 implementation of the provider OpenSSL chose for "SHA1" (the
// one EVP_MD_fetch answers, so configuration decides as it would for EVP)
// is called directly through the functions the provider publishes, on one
// state per thread that each digest starts afresh.
//
// Thread-safe: each thread has its own state. A provider that does not
// publish its SHA-1 functions under the name "SHA1" is used through the EVP
// interface instead; Sha1Digest answers false only when OpenSSL gives no
// SHA-1 at all.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_SHA1DIGEST_H
#define VESK_API_SHA1DIGEST_H

#include <cstddef>

namespace Vesk {

/// Bytes of a SHA-1 digest.
constexpr std::size_t kSha1DigestBytes = 20;

/// The SHA-1 digest of \p size bytes at \p bytes into \p digest; false when
/// OpenSSL cannot give one.
bool Sha1Digest(const void *bytes, std::size_t size,
                unsigned char (&digest)[kSha1DigestBytes]);

} // namespace Vesk

#endif // VESK_API_SHA1DIGEST_H
