/*
 * Drives the stream writer through whole small documents and compares the exact text it appends to
 * a string of the caller. Start, write and end calls have to nest, because the writer keeps the
 * open elements and closes them in reverse. The cases cover layout, namespaces, escaping and
 * misuse; after misuse the same writer goes on, which shows that a refused call leaves its state
 * usable.
 */
#include <gtest/gtest.h>

#include "util/xml/XmlStreamWriter.h"

using namespace tazu::util::xml;

TEST(XmlStreamWriter, PrettyAndFlatLayout) {
    for (const bool pretty : {true, false}) {
        // Text already in the string must survive: the writer appends and does not clear.
        std::string out = "prefix:";
        XmlStreamWriter w(out, "UTF-8", pretty);
        w.writeStartDocument();
        w.startElement("R");
        w.writeElement("A", "x");
        // Empty content collapses to <B/>, whereas a startElement followed by endElement gives a
        // separate end tag.
        w.writeElement("B", "");
        w.endAllElements();
        if (pretty)
            EXPECT_EQ(out, "prefix:<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n\t<A>x</A>\r\n\t<B/>\r\n</R>");
        else
            EXPECT_EQ(out, "prefix:<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><A>x</A><B/></R>");
    }
}

TEST(XmlStreamWriter, DefaultNamespaceOnce) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:d");
    w.startElement("R");
    // The element is in the default namespace that R already declared, so it gets neither a prefix
    // nor a second xmlns.
    w.writeElement("urn:d", "A", "1");
    w.endAllElements();
    EXPECT_EQ(out, "<R xmlns=\"urn:d\"><A>1</A></R>");

    std::string out2;
    XmlStreamWriter w2(out2, "UTF-8", false);
    w2.setDefaultNamespace("urn:d");
    // Marks the declaration as already made, so R comes out without xmlns although a default
    // namespace is set.
    w2.setDefaultNamespaceWritten(true);
    w2.startElement("R");
    w2.endElement();
    EXPECT_EQ(out2, "<R></R>");
}

TEST(XmlStreamWriter, PrefixesAndNamespaceErrors) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.setDefaultNamespace("urn:d");
    w.setNamespacePrefix("p", "urn:p");
    // The first element carries the default namespace declaration even when its own name takes a
    // prefix.
    w.startElement("urn:p", "E");
    w.writeAttribute("urn:p", "a", "1");
    // The prefix is written as given; q was never registered with this writer.
    w.writePrefixedAttribute("q", "b", "2");
    // Registering a prefix only makes it usable in names. Its xmlns:p declaration appears because
    // of this call.
    w.writeNamespaceDeclaration("p", "urn:p");
    // The refused element must not count as open: the endElement below still closes p:E.
    EXPECT_THROW(w.startElement("urn:unknown", "X"), XmlStreamWriterException);
    EXPECT_THROW(w.writeAttribute("", "X", "1"), XmlStreamWriterException); // no namespace while a default is set
    w.endElement();
    EXPECT_EQ(out, "<p:E xmlns=\"urn:d\" p:a=\"1\" q:b=\"2\" xmlns:p=\"urn:p\"></p:E>");
}

TEST(XmlStreamWriter, EscapingAndSpecialParts) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.startElement("E");
    w.writeAttribute("a", "x\"&<'");
    w.writeText("a&b<c>\"d'");
    // "]]>" would end the section early, so it is split over two sections: the first holds "a]]",
    // the second ">b".
    w.writeCData("a]]>b");
    w.writeComment("x-->y");
    w.writeProcessingInstruction("pi", "d?>e");
    w.writeProcessingInstruction("t");
    w.writeRaw("<raw>&</raw>");
    // The length limits what is written, here to the "x".
    w.writeRaw("xy", 1);
    w.writeDoctype("E");
    w.endElement();
    EXPECT_EQ(out,
              "<E a=\"x&quot;&amp;&lt;'\">a&amp;b&lt;c&gt;\"d'<![CDATA[a]]]]><![CDATA[>b]]><!--x--&gt;y-->"
              "<?pi d?&gt;e?><?t?><raw>&</raw>x<!DOCTYPE E></E>");
}

TEST(XmlStreamWriter, MisuseThrowsAndWritesNothing) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    EXPECT_THROW(w.writeAttribute("a", "1"), XmlStreamWriterException);
    try {
        w.endElement();
        FAIL();
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    EXPECT_EQ(out, "");
    w.startElement("E");
    // Text completes the start tag of E, so an attribute has no place to go any more although E is
    // still open.
    w.writeText("t");
    try {
        w.writeAttribute("a", "1");
        FAIL();
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    w.writeEmptyElement("F");
    w.writeAttribute("k", "v"); // lands inside the empty-element tag
    // F needs no end tag of its own; only E is closed. Its end tag goes on a new line because E
    // has a child element, even though it also holds text.
    w.endAllElements();
    EXPECT_EQ(out, "<E>t\r\n\t<F k=\"v\"/>\r\n</E>");
    w.endAllElements(); // nothing open: writes nothing
    EXPECT_EQ(out, "<E>t\r\n\t<F k=\"v\"/>\r\n</E>");
    w.writeElementIfNotEmpty("G", "");
    EXPECT_EQ(w.depth(), 0u);
    try {
        w.startElement("urn:none", "X");
        FAIL();
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Namensraum nicht gefunden");
    }
}

// Indentation follows the number of open elements: C is written with A and B open and gets two
// tabs. An end tag takes its own line only after a child element, so </B> does and </D> does not.
TEST(XmlStreamWriter, NestedEndTagsLineUp) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    w.startElement("A");
    w.startElement("B");
    w.writeElement("C", "1");
    w.endElement();
    w.startElement("D");
    w.endElement();
    w.endElement();
    EXPECT_EQ(out, "<A>\r\n\t<B>\r\n\t\t<C>1</C>\r\n\t</B>\r\n\t<D></D>\r\n</A>");
}
