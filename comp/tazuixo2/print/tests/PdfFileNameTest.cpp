/*
 * Pins how buildPdfFileName chooses the output name from the requested path, the ticket and two
 * flags, and how non-ASCII tickets are told apart for conversion.
 */
#include "tazuixo2/print/PdfFileName.h"

#include <gtest/gtest.h>

namespace tazu::ixo2 {
namespace {

// With several blocks the ticket replaces every %t, or goes in as "_ABC" before the extension if
// there is none. A dot in a directory is no extension: "/p.d/x" becomes "/p.d/x_T1". With nameOnly
// the requested path plays no part.
TEST(PdfFileNameTest, NamesByModeAndBlockCount) {
    const struct {
        const char* requested;
        const char* ticket;
        bool nameOnly;
        bool several;
        const char* expected;
    } cases[] = {
        {"/out/druck.pdf", "ABC", false, true, "/out/druck_ABC.pdf"},
        {"/out/prot_%t.pdf", "ABC", false, true, "/out/prot_ABC.pdf"},
        {"/out/druck.pdf", "ABC", false, false, "/out/druck.pdf"},
        {"/out/%t_%t.pdf", "T1", false, true, "/out/T1_T1.pdf"},
        {"/out/%t.pdf", "T1", false, false, "/out/%t.pdf"},
        {"/p/x", "T1", false, true, "/p/x_T1"},
        {"x.pdf", "T2", false, true, "x_T2.pdf"},
        {"/p.d/x", "T1", false, true, "/p.d/x_T1"},
        {"/ignored.pdf", "", true, true, "Uebertragungsprotokoll"},
        {"/ignored.pdf", "T9", true, false, "T9"},
        // A ticket cannot lead elsewhere.
        {"/out/druck.pdf", "../../etc/x", false, true, "/out/druck_.._.._etc_x.pdf"},
        {"/out/%t.pdf", "..", false, true, "/out/__.pdf"},
        {"", "..", true, true, "__"},
        {"", "a\\b", true, true, "a_b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, buildPdfFileName(c.requested, c.ticket, c.nameOnly, c.several))
            << c.requested << " " << c.ticket;
    }
}

// For "Tür" the converted bytes are left open; it just must not come out empty.
TEST(PdfFileNameTest, AsciiTicketsAreNeverConverted) {
    EXPECT_TRUE(isAscii("T-123_abc"));
    EXPECT_FALSE(isAscii("Tür"));
    EXPECT_EQ("T-123", toFileApiCodepage("T-123"));
    EXPECT_FALSE(toFileApiCodepage("Tür").empty());
}

} // namespace
} // namespace tazu::ixo2
