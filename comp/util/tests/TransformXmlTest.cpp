#include <gtest/gtest.h>

#include <stdexcept>

#include "util/xml/XmlTransformations.h"

using namespace tazu::util::xml;

TEST(TransformXml, ReplacesContentKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        std::string doc;
        std::string path;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"content", "<r>\n <!-- c --><a>1</a>\t<b  x='1'>old</b><c/></r>", "/r/b", "new",
         "<r>\n <!-- c --><a>1</a>\t<b  x='1'>new</b><c/></r>"},
        {"twice", "<r><b>1</b><b>2</b></r>", "/r/b", "X", "<r><b>X</b><b>X</b></r>"},
        {"empty tag", "<r><b/></r>", "/r/b", "X", "<r><b>X</b></r>"},
        {"prefixed empty tag", "<r xmlns:p='u'><p:b/></r>", "/r/b", "X", "<r xmlns:p='u'><p:b>X</p:b></r>"},
        {"start and end", "<r><b></b></r>", "/r/b", "X", "<r><b>X</b></r>"},
        {"empty text", "<r><b>old<i/></b></r>", "/r/b", "", "<r><b></b></r>"},
        {"both empty", "<r><b/></r>", "/r/b", "", "<r><b/></r>"},
        {"no match", "<r><a>1</a></r>", "/r/zzz", "X", "<r><a>1</a></r>"},
        {"nested content", "<r><b><c>1</c></b>tail</r>", "/r/b", "<d/>", "<r><b><d/></b>tail</r>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(transformXml(c.doc, c.path, c.text), c.expected);
    }
}

TEST(TransformXml, RecordsWhereTheNewContentWent) {
    const std::string doc = "<r><b>1</b><b>22</b></r>";
    XmlTransformations t;
    t.add("/r/b", "xyz");
    const std::string out = transformXml(doc.data(), doc.size(), t);
    ASSERT_EQ(t.written(0).size(), 2u);
    for (const auto& w : t.written(0)) EXPECT_EQ(out.substr(w.first, w.second), "xyz");
}

TEST(TransformXml, FunctionSeesTheOldContent) {
    struct Upper : ITransformationFunction {
        std::string transform(const std::string& old) override { return "[" + old + "]"; }
    };
    XmlTransformations t;
    t.add("/r/a", std::make_unique<Upper>());
    const std::string doc = "<r><a>x&amp;y</a></r>";
    EXPECT_EQ(transformXml(doc.data(), doc.size(), t), "<r><a>[x&amp;y]</a></r>");
}

TEST(TransformXml, BrokenDocumentThrows) {
    try {
        transformXml("<r><b>1</c></r>", "/r/b", "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transformieren der XML-Daten (XPath: /r/b): Fehler beim "
                                              "Einlesen der XML-Daten in Zeile 1",
                                              0),
                  0u)
            << e.what();
    }
    EXPECT_THROW(transformXml("<!DOCTYPE r><r/>", "/r", "x"), std::runtime_error);
}
