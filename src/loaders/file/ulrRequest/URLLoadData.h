#pragma once
// A GET made unique by a random query, so that no cache between us and the
// server answers it.

#include <string>

#include "loaders/file/ulrRequest/URLTextRequest.h"
#include "platform/runtime/Runtime.h"

namespace morvi::loaders {

class URLLoadData : public URLTextRequest {
public:
    // The runtime (its random numbers) must outlive the request object.
    URLLoadData(platform::HttpTransport& transport, platform::Runtime& runtime)
        : URLTextRequest(transport), m_runtime(runtime) {}

    // One GET of url + "?" + the decimal text of the product of two fresh random numbers.
    void _load(const std::string& url);

    // Plain decimal digits, never an exponent: 0.000001 is "0.000001".
    static std::string decimalText(double value);

private:
    platform::Runtime& m_runtime;
};

}  // namespace morvi::loaders
