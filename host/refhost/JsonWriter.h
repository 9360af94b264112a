#pragma once

#include <string>

namespace tazu::refhost {

// Appends JSON text. Strings are UTF-8; a byte sequence that is not valid
// UTF-8 is written as U+FFFD, so the output is always valid JSON.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value inside an object.
    void key(const std::string& name);
    void value(const std::string& text);
    void value(const char* text) { value(std::string(text)); }
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(bool flag);
    void null();

    const std::string& text() const { return out_; }

    static std::string quote(const std::string& text);

private:
    void separate();

    std::string out_;
    bool needComma_ = false;
};

} // namespace tazu::refhost
