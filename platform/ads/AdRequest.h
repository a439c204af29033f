#pragma once
#include <map>
#include <string>
#include <utility>

namespace platform {

// What a load asks the advertising service for: extra key-value pairs (such as a content rating).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddExtra(std::string key, std::string value) {
        request_.extras[std::move(key)] = std::move(value);
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

} // namespace platform
