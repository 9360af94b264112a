/*
 * Builds JSON text piece by piece in one string. A single flag, needComma_, stands in for a stack
 * of open containers: it is set after a value or a closing bracket and cleared after an opening
 * bracket or a key. Nothing checks the nesting, so the caller must pair begin with end and give
 * each key one value.
 */
#include "refhost/JsonWriter.h"

#include "pathwalk/Utf8Character.h"

#include <cstdio>

namespace tazu::refhost {

namespace {

// The bytes that stand in a JSON string as they are, by value.
struct PlainBytes {
    // Filled at compile time; control characters, the quote, the backslash and bytes from 0x80 on
    // stay false and take the slow path.
    bool table[256] = {};
    constexpr PlainBytes() {
        for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes kPlainBytes;

// char may be signed, so without the cast a byte such as 0xC3 would index below the table.
bool plain(char c) {
    return kPlainBytes.table[static_cast<unsigned char>(c)];
}

} // namespace

std::string JsonWriter::quote(std::string_view text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

void JsonWriter::appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain bytes go over at once; only the others are looked at
        // one by one.
        std::size_t end = i;
        while (end < text.size() && plain(text[end])) ++end;
        out.append(text, i, end - i);
        i = end;
        // The text ended in a plain run, so there is no byte left to look at.
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            char32_t ignored = 0;
            const std::size_t n = pathwalk::utf8Character(text, i, ignored);
            // No character was recognised at i. One byte is given up and the scan goes on with the
            // next, so two such bytes in a row give two replacement marks.
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                // A recognised character is copied whole, without an escape.
                out.append(text, i, n);
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
        ++i;
    }
    out += '"';
}

// Comes before each value, key and opening bracket, and leaves the flag set for whatever follows.
void JsonWriter::separate() {
    if (needComma_)
        out_ += ',';
    needComma_ = true;
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
}

void JsonWriter::endObject() {
    out_ += '}';
    // The closed object is itself a finished value of its parent, so a sibling after it needs a
    // comma, even when the object was empty.
    needComma_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
}

void JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    separate();
    appendQuoted(out_, name);
    out_ += ':';
    // The value belongs to this key, so no comma may come between them: a:1 followed by key b
    // gives a comma before b and none before its value.
    needComma_ = false;
}

void JsonWriter::value(std::string_view text) {
    separate();
    appendQuoted(out_, text);
}

void JsonWriter::value(long long number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

} // namespace tazu::refhost
