// Forward declarations of the net layer.
#pragma once

namespace platform::net {

class HttpLoader;
struct HttpRequest;
struct HttpResult;
struct HttpLoaderOptions;

} // namespace platform::net
