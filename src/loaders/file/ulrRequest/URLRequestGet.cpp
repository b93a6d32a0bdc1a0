/*
 * Only joins the address; o_start in the base class drops any request in flight and sends this
 * one.
 */
#include "loaders/file/ulrRequest/URLRequestGet.h"

namespace morvi::loaders {

void URLRequestGet::_get(const std::string& url, const std::string& data) { o_start(url + "?" + data); }

}  // namespace morvi::loaders
