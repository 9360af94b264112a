/*
 * Checks the predefined field types through their common interface: a type name goes to the
 * factory, the verifier it returns gets the value, and the resulting id is compared with the
 * expected one. Most tests are tables of such rows run by one helper. Where several rules could
 * reject a value, the rows also fix which one answers first. The last tests cover conversions, the
 * factory's handling of names and the embedded domain list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FakeDefdaten.h"
#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "ruleruntime/formats/TopLevelDomains.h"

using namespace morvelrules_48_0;

namespace {

// typ must be a name the factory knows, since an unknown one throws and ends the test; id is the
// expected finding, 0 for a valid value.
struct Fall {
    const char* typ;
    std::string wert;
    int id;
};

void pruefe(const Fall* faelle, std::size_t anzahl, const IDefdatenSteuernummer* defdaten) {
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Fall& f = faelle[i];
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
        // type and value tell which row it was.
        EXPECT_EQ(f.id, getFeldtypVordefiniert(f.typ).verify(f.wert, defdaten)) << f.typ << " '" << f.wert << "'";
    }
}

}  // namespace

// 29.02.00 is valid, so year 00 counts as a leap year, as 2000 was and 1900 was not. Wrong form
// and impossible day share the id 401.
TEST(Verifier, ShortDates) {
    const Fall faelle[] = {
        {"DATUM_TTMMJJ", "29.02.00", 0},  {"DATUM_TTMMJJ", "29.02.24", 0},  {"DATUM_TTMMJJ", "30.04.21", 0},
        {"DATUM_TTMMJJ", "31.05.21", 0},  {"DATUM_TTMMJJ", "02.29.00", 401}, {"DATUM_TTMMJJ", "29.02.23", 401},
        {"DATUM_TTMMJJ", "30.02.24", 401}, {"DATUM_TTMMJJ", "31.04.21", 401}, {"DATUM_TTMMJJ", "32.05.21", 401},
        {"DATUM_TTMMJJ", "00.05.21", 401}, {"DATUM_TTMMJJ", "15.13.21", 401}, {"DATUM_TTMMJJ", "15.00.21", 401},
        {"DATUM_TTMMJJ", "15.05.2021", 401}, {"DATUM_TTMMJJ", "", 401},
        {"DATUM_MMJJ", "12.99", 0},       {"DATUM_MMJJ", "01.00", 0},       {"DATUM_MMJJ", "13.99", 401},
        {"DATUM_MMJJ", "00.99", 401},     {"DATUM_MMJJ", "1.99", 401},      {"DATUM_MMJJ", "12.999", 401},
    };
    // The count comes from the array itself, so new rows are picked up; this works only where
    // faelle is a real array and not a pointer.
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

// Rows fix the order of the checks. Length comes first and counts characters, so the row ending in
// a two-byte letter gets 701 and not 703. Then the first ten digits are judged: 8609574271 passes
// with 7 as its only repeated digit. The check digit precedes the test number rule: 01234567813
// gives 704, and only the correct 01234567812 gets as far as 705.
TEST(Verifier, IdentificationNumbers) {
    const Fall faelle[] = {
        {"IDNr", "86095742719", 0},
        {"IDNr", "65929970489", 0},
        {"IDNr", "1234567890", 703},    // ten digits: the length comes first
        {"IDNr", "860957427190", 703},
        {"IDNr", "8609574271a", 701},
        {"IDNr", "8609574271\xC3\xA4", 701},  // eleven characters, one of them no digit
        {"IDNr", "12345678901", 702},   // first ten digits all different
        {"IDNr", "11112345678", 702},   // a digit four times
        {"IDNr", "11123456789", 702},   // a digit three times in a row
        {"IDNr", "11223456789", 702},   // two digits twice each
        {"IDNr", "86095742718", 704},
        {"IDNr", "01234567812", 705},   // valid test number
        {"IDNr", "01234567813", 704},
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

TEST(Verifier, OfficesAndLandCodesNeedDefinitionData) {
    const test::FakeDefdaten defdaten;
    const Fall mit[] = {
        {"Bundesfinanzamtsnummer", "9198", 0},   {"Bundesfinanzamtsnummer", "919", 201},
        {"Bundesfinanzamtsnummer", "91981", 201}, {"Bundesfinanzamtsnummer", "9199", 202},
        {"Laenderkuerzel", "BY", 0},             {"Laenderkuerzel", "XX", 801},
        {"Laenderkuerzel", "by", 801},
    };
    pruefe(mit, sizeof mit / sizeof *mit, &defdaten);
    // The same "919" that gave 201 above is accepted here: without definition data these two types
    // check nothing, not even the length.
    const Fall ohne[] = {
        {"Bundesfinanzamtsnummer", "919", 0},
        {"Bundesfinanzamtsnummer", "abc", 0},
        {"Laenderkuerzel", "XX", 0},
    };
    pruefe(ohne, sizeof ohne / sizeof *ohne, nullptr);
}

// The value is an upper-case DE and nine digits; anything longer, shorter or in lower case is
// 1701. Only a value of the right form reaches the check digit, where changing the final 6 to 7
// gives 1702.
TEST(Verifier, BusinessIdentificationNumber) {
    const Fall faelle[] = {
        {"WirtschaftsIdentifikationsnummer", "DE136695976", 0},
        {"WirtschaftsIdentifikationsnummer", "DE13669597", 1701},
        {"WirtschaftsIdentifikationsnummer", "de136695976", 1701},
        {"WirtschaftsIdentifikationsnummer", "DE136695976-00001", 1701},
        {"WirtschaftsIdentifikationsnummer", "DE136695977", 1702},
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

// Four stages answer in turn: 601 for the general form, 602 for the country code, 603 for the
// country's own layout and 604 for the check digits. The layout goes first, so an account of zeros
// is refused despite correct check digits. Case is judged by stage: "de" fails as a country,
// "abna" fails the Dutch layout, while the French account part may hold a small m. Swapping 32 to
// 23 in the German number keeps its layout valid and is caught by the check digits.
TEST(Verifier, IbanOfSeveralCountries) {
    const Fall faelle[] = {
        {"IBAN", "DE89370400440532013000", 0},
        {"IBAN", "GB29NWBK60161331926819", 0},
        {"IBAN", "NO9386011117947", 0},
        {"IBAN", "MT84MALT011000012345MTLCAST001S", 0},
        {"IBAN", "AT611904300234573201", 0},
        {"IBAN", "FR1420041010050500013M02606", 0},
        {"IBAN", "FR1420041010050500013m02606", 0},  // lower case counts like upper case
        {"IBAN", "CH9300762011623852957", 0},
        {"IBAN", "NL91ABNA0417164300", 0},
        {"IBAN", "BE68539007547034", 0},
        {"IBAN", "ES9121000418450200051332", 0},
        {"IBAN", "IT60X0542811101000000123456", 0},
        {"IBAN", "PL61109010140000071219812874", 0},
        {"IBAN", "DE89 3704 0044 0532 0130 00", 601},
        {"IBAN", "D89370400440532013000", 601},
        {"IBAN", "", 601},
        {"IBAN", "de89370400440532013000", 602},
        {"IBAN", "US89370400440532013000", 602},
        {"IBAN", "DE68370400440000000000", 603},  // right check digits, account all zeros
        {"IBAN", "NO93860111179470", 603},
        {"IBAN", "NO938601111794", 603},
        {"IBAN", "MT84MALT011000012345MTLCAST001", 603},
        {"IBAN", "NL91abna0417164300", 603},
        {"IBAN", "DE89370400440532013001", 604},
        {"IBAN", "DE89370400440523013000", 604},  // two digits swapped
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

// Eight or eleven characters are accepted; nine, ten and twelve give 101. Characters five and six
// are the country: "deutdeff" passes the form and fails there with 102, as does XX, whereas RE in
// ABCDREFF is a known code.
TEST(Verifier, Bic) {
    const Fall faelle[] = {
        {"BIC", "DEUTDEFF", 0},      {"BIC", "DEUTDEFF500", 0}, {"BIC", "BNPAFRPPXXX", 0},
        {"BIC", "ABCDREFF", 0},      {"BIC", "deutdeff", 102},  {"BIC", "DEUTXXFF", 102},
        {"BIC", "DEUTDEFF5", 101},   {"BIC", "DEUTDEFF50", 101}, {"BIC", "DEUTDEFF5000", 101},
        {"BIC", "DEU1DEFF", 101},    {"BIC", "", 101},
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

// A single id covers bad syntax and unknown domains alike, so the rows can't tell the two apart.
// The last label is looked up without regard to case, and host labels must neither be empty nor
// begin or end with a hyphen.
TEST(Verifier, EMailWithKnownAndUnknownTopLevelDomains) {
    const Fall faelle[] = {
        {"EMail", "a@b.de", 0},
        {"EMail", "A@B.DE", 0},
        {"EMail", "vorname.nachname+tag@sub.example.com", 0},
        {"EMail", "x@com", 0},               // host without dot is its own domain
        {"EMail", "x@localhost", 501},
        {"EMail", "x@example.xn--p1ai", 0},  // internationalised domain in ACE form
        {"EMail", "x@example.XN--P1AI", 0},
        {"EMail", "x@example.unknowntld", 501},
        {"EMail", "x@-example.de", 501},
        {"EMail", "x@example-.de", 501},
        {"EMail", "x@example..de", 501},
        {"EMail", "x y@example.de", 501},
        {"EMail", "x@y@example.de", 501},
        {"EMail", "@example.de", 501},
        {"EMail", "x@example.de ", 501},
        {"EMail", "..x..@example.de", 0},    // the local part is not restricted further
        {"EMail", "x@VERSION", 501},         // words of the header line are no domains
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

// Prefix and characters are checked first (901), then the length, and last the country's validator
// (905). German numbers have a length rule of their own: eight or ten digits give 902, not the
// general 903 or 904. A country without a validator ends in 905 as well. The purely German type
// takes the nine digits without prefix and counts characters, so "13669597" plus a two-byte letter
// passes the length and fails with 1102.
TEST(Verifier, VatNumbers) {
    const Fall faelle[] = {
        {"UStIdNr", "DE136695976", 0},
        {"UStIdNr", "DE136695977", 905},
        {"UStIdNr", "DE13669597", 902},
        {"UStIdNr", "DE1366959760", 902},
        {"UStIdNr", "de136695976", 901},
        {"UStIdNr", "DE 136695976", 901},
        {"UStIdNr", "ATU135", 903},            // four characters after the prefix
        {"UStIdNr", "ATU135856271234", 904},   // thirteen
        {"UStIdNr", "LU15027442", 0},
        {"UStIdNr", "ATU13585627", 0},
        {"UStIdNr", "NL004495445B01", 0},
        {"UStIdNr", "NL000099998B57", 0},
        {"UStIdNr", "NL00009999+B57", 905},    // reaches the Dutch check, which refuses it
        {"UStIdNr", "FR4030326504+", 905},     // '+' only in Dutch numbers
        {"UStIdNr", "EL094259216", 0},
        {"UStIdNr", "GR094259216", 905},       // Greece is EL
        {"UStIdNr", "XI980780684", 0},
        {"UStIdNr", "US123456789", 905},       // no validator
        {"deutscheUStIdNr", "136695976", 0},
        {"deutscheUStIdNr", "13669597", 1101},
        {"deutscheUStIdNr", "036695976", 1102},
        {"deutscheUStIdNr", "13669597a", 1102},
        {"deutscheUStIdNr", "13669597\xC3\xA4", 1102},  // nine characters, ten bytes
        {"deutscheUStIdNr", "136695977", 1103},
    };
    pruefe(faelle, sizeof faelle / sizeof *faelle, nullptr);
}

TEST(Verifier, ConversionsOfPlainTypesChangeNothing) {
    for (const char* typ : {"IDNr", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr", "Bundessteuernummer", "EMail",
                            "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ", "deutscheUStIdNr",
                            "WirtschaftsIdentifikationsnummer"}) {
        const IFeldtypVordefiniert& v = getFeldtypVordefiniert(typ);
        // "a b" is no valid IDNr or IBAN, yet it returns with an empty message: for these types
        // conversion does not validate, and it does not need definition data.
        EXPECT_EQ(KonvertierungsErgebnis("a b", ""), v.convertToInternal("a b", nullptr)) << typ;
        EXPECT_EQ(KonvertierungsErgebnis("a b", ""), v.convertToDisplay("a b", nullptr)) << typ;
    }
}

TEST(Verifier, FactoryKnowsExactlyTheFourteenNames) {
    // Equal addresses mean that the factory returns an existing object instead of building one per
    // call, so callers may keep the reference.
    EXPECT_EQ(&getFeldtypVordefiniert("EMail"), &getFeldtypVordefiniert(std::string("EMail")));
    try {
        // Differs from the known name only in the case of one letter.
        getFeldtypVordefiniert("Email");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Ungueltiger Vordefinierter Typ", e.what());
    }
}

TEST(TopLevelDomains, EmbeddedListHasTheIanaVersion) {
    const std::set<std::string>& domains = getTopLevelDomains();
    // The totals belong to this exact list; replacing the embedded data means adjusting both
    // numbers.
    EXPECT_EQ(1498u, domains.size());
    std::size_t international = 0;
    for (const std::string& d : domains) {
        // compare() cuts the range at the end of the string, so names shorter than four
        // characters, such as "ZW", are simply unequal.
        if (d.compare(0, 4, "XN--") == 0) ++international;
    }
    EXPECT_EQ(154u, international);
    // A std::set is sorted, so the first and last entries are the smallest and largest name; a
    // lower-case entry would sort after "ZW" and show up here.
    EXPECT_EQ("AAA", *domains.begin());
    EXPECT_EQ("ZW", *domains.rbegin());
    EXPECT_EQ(0u, domains.count("# VERSION 2021042200, LAST UPDATED THU APR 22 07:07:01 2021 UTC"));
}
