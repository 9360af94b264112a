#ifndef TAZU_REFHOST_JSONWRITER_H
#define TAZU_REFHOST_JSONWRITER_H

#include <ostream>
#include <string>
#include <string_view>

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
    void key(std::string_view name);
    void value(std::string_view text);
    // A literal is a text, not a flag.
    void value(const char* text) { value(std::string_view(text)); }
    void value(long long number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(bool flag);
    void null();
    // A key and its value inside an object.
    template <typename T>
    void member(std::string_view name, const T& v) {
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

    static std::string quote(std::string_view text);

private:
    void separate();
    // Appends the text as a JSON string.
    static void appendQuoted(std::string& out, std::string_view text);

    std::string out_;
    bool needComma_ = false;
};

} // namespace tazu::refhost

#endif
