#ifndef TAZU_REFHOST_JSONWRITER_H
#define TAZU_REFHOST_JSONWRITER_H

#include <ostream>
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
    // A key and its value inside an object.
    template <typename T>
    void member(const std::string& name, const T& v) {
        key(name);
        value(v);
    }

    const std::string& text() const { return out_; }
    // Writes the text so far into the stream and goes on with an empty
    // text: what follows continues the same JSON.
    void flushTo(std::ostream& out) {
        out << out_;
        out_.clear();
    }
    // Text written as it is, for a separator between pieces of one JSON
    // text that several writers produce.
    void raw(const std::string& text) { out_ += text; }

    static std::string quote(const std::string& text);

private:
    void separate();

    std::string out_;
    bool needComma_ = false;
};

} // namespace tazu::refhost

#endif
