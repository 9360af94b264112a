#include <gtest/gtest.h>

#include <xercesc/util/XMLString.hpp>

#include "util/xml/QueryXml.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlTranscoding.h"

using namespace tazu::util::xml;

namespace {
std::u16string u(const char* ascii) { return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii)); }
const XMLCh* x(const std::u16string& s) { return reinterpret_cast<const XMLCh*>(s.c_str()); }
} // namespace

TEST(XmlEncodingHandler, Declarations) {
    struct Case {
        const char* expected;
        const char* declared; // nullptr: no encoding named
        bool throws;
        bool declaredFlag;
        const char* documentEncoding;
    };
    const Case cases[] = {
        {"UTF-8", "utf-8", false, true, "utf-8"},
        {"UTF-8", " UTF-8 ", false, true, " UTF-8 "},
        {"UTF-8", "ISO-8859-15", true, true, "ISO-8859-15"},
        {"UTF-8", nullptr, false, false, "UTF-8"},
        {"UTF-8", "", false, false, "UTF-8"},
        {"", "ISO-8859-15", false, true, "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " / " + (c.declared ? c.declared : "(none)"));
        XmlEncodingHandler handler(c.expected);
        const std::u16string declared = c.declared ? u(c.declared) : std::u16string();
        const XMLCh* encoding = c.declared ? x(declared) : nullptr;
        if (c.throws) {
            try {
                handler.XMLDecl(x(u("1.0")), encoding, nullptr, nullptr);
                FAIL() << "no exception";
            } catch (const WrongEncodingException& e) {
                EXPECT_STREQ(e.what(),
                             "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\"");
            }
        } else {
            handler.XMLDecl(x(u("1.0")), encoding, nullptr, nullptr);
        }
        EXPECT_EQ(handler.isEncodingDeclared(), c.declaredFlag);
        EXPECT_EQ(handler.getDocumentEncoding(), c.documentEncoding);
    }
}

TEST(XmlTranscoding, FromUtf8ToXercesText) {
    const SharedXmlTranscoder utf8;
    ASSERT_FALSE(utf8.empty());
    const XmlChBuffer back = transcodeFromString("a\xC3\xA4", utf8);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back.get())), u"a\u00e4");
    EXPECT_FALSE(SharedXmlTranscoder("ISO-8859-1").empty());
    EXPECT_TRUE(SharedXmlTranscoder("no-such-encoding-at-all").empty());
}

TEST(XmlTranscoding, QueryReaderFlagsAndOtherEncodings) {
    const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE4</a></r>";
    const XmlResultSet noCheck = queryXml(latin, XmlQuery("/r/a"));
    ASSERT_FALSE(noCheck.hasError()) << noCheck.getErrorMessage();
    EXPECT_TRUE(noCheck.hasDeclaredEncoding());
    EXPECT_EQ(noCheck.getValue(0), "\xE4"); // values are the document's own bytes
    const XmlResultSet plain = queryXml("<r><a>1</a></r>", XmlQuery("/r/a"), "", nullptr, "UTF-8");
    ASSERT_FALSE(plain.hasError());
    EXPECT_FALSE(plain.hasDeclaredEncoding());
    const XmlResultSet lower = queryXml("<?xml version='1.0' encoding='utf-8'?><r><a>1</a></r>", XmlQuery("/r/a"), "",
                                        nullptr, "UTF-8");
    EXPECT_FALSE(lower.hasError()) << lower.getErrorMessage();
    EXPECT_TRUE(lower.hasDeclaredEncoding());

    // Results that end in an error keep the flag, in both parse modes (a
    // query with a stop path is read token by token).
    for (const char* stopPath : {"", "/r/z"}) {
        const XmlResultSet wrong = queryXml("<?xml version='1.0' encoding='ISO-8859-15'?><r><a>1</a></r>",
                                            XmlQuery("/r/a"), stopPath, nullptr, "UTF-8");
        EXPECT_EQ(wrong.getErrorCode(), XmlResultSet::kWrongEncoding) << stopPath;
        EXPECT_TRUE(wrong.hasDeclaredEncoding()) << stopPath;
        const XmlResultSet broken = queryXml("<?xml version='1.0' encoding='UTF-8'?><!-- <r/>",
                                             XmlQuery("/r/a"), stopPath, nullptr, "UTF-8");
        EXPECT_EQ(broken.getErrorCode(), XmlResultSet::kParseError) << stopPath;
        EXPECT_TRUE(broken.hasDeclaredEncoding()) << stopPath;
        const XmlResultSet undeclared = queryXml("<r><a>1</a>", XmlQuery("/r/a"), stopPath, nullptr, "UTF-8");
        EXPECT_EQ(undeclared.getErrorCode(), XmlResultSet::kParseError) << stopPath;
        EXPECT_FALSE(undeclared.hasDeclaredEncoding()) << stopPath;
    }
}
