#pragma once
// A GET with a query of the caller's making (the caller encodes it).

#include <string>

#include "loaders/file/ulrRequest/URLTextRequest.h"

namespace morvi::loaders {

class URLRequestGet : public URLTextRequest {
public:
    using URLTextRequest::URLTextRequest;

    // One GET of url + "?" + data, joined as they are; "?" even when data is empty.
    void _get(const std::string& url, const std::string& data);
};

}  // namespace morvi::loaders
