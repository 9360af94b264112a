/*
 * Gives the verifiers a shared set of result numbers in which the hundreds stand for the field
 * type and the remainder for the reason, as in 703 for a wrong length in the IDNR block. The
 * catalogue looks texts up by these values, so a changed number needs the same change there.
 * Blocks are not listed in ascending order, and USTIDNR and DEUTSCHE_USTIDNR have separate ones.
 */
#ifndef MORVELRULES_FORMATS_IFELDTYPVORDEFINIERTFEHLERIDS_H
#define MORVELRULES_FORMATS_IFELDTYPVORDEFINIERTFEHLERIDS_H

namespace morvelrules_48_0 {

// The error ids that the verifiers of the predefined types answer; the
// catalogue keys its verifier texts by (error key, id).
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // A catalogue entry that serves every id of its key.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    // Zero does not prove that a rule was tested: LaenderkuerzelVerifier also answers it when it
    // gets no definition data.
    static constexpr int GUELTIG = 0;
    static constexpr int BIC_FORMAT = 101;
    static constexpr int BIC_LAENDERCODE = 102;
    static constexpr int BUFA_FORMAT = 201;
    static constexpr int BUFA_UNBEKANNT = 202;
    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
    static constexpr int DATUM_UNGUELTIG = 401;
    static constexpr int EMAIL_UNGUELTIG = 501;
    static constexpr int IBAN_FORMAT = 601;
    static constexpr int IBAN_LAENDERCODE = 602;
    static constexpr int IBAN_LAENDERFORMAT = 603;
    static constexpr int IBAN_PRUEFZIFFER = 604;
    // Reached only after the length test, so "12345a" gives 703 and "1234567890a" gives 701.
    static constexpr int IDNR_KEINE_ZIFFERN = 701;
    // Judges the first ten digits only; "1234567890" fails because no digit is repeated.
    static constexpr int IDNR_ZIFFERNHAEUFIGKEIT = 702;
    static constexpr int IDNR_LAENGE = 703;
    static constexpr int IDNR_PRUEFZIFFER = 704;
    // Answered last, once the check digit has matched; a leading 0 with a wrong check digit gives
    // 704.
    static constexpr int IDNR_TESTNUMMER = 705;
    static constexpr int LAENDERKUERZEL_UNGUELTIG = 801;
    static constexpr int USTIDNR_FORMAT = 901;
    static constexpr int USTIDNR_LAENGE_DE = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_UNGUELTIG = 905;
    static constexpr int STNR_FORMAT = 1001;
    static constexpr int STNR_FINANZAMT = 1002;
    static constexpr int STNR_BEZIRK = 1003;
    static constexpr int STNR_NEGATIVMUSTER = 1004;
    static constexpr int STNR_PRUEFZIFFER = 1005;
    static constexpr int EWAZ_FORMAT = 1601;
    static constexpr int EWAZ_FINANZAMT = 1602;
    static constexpr int EWAZ_PRUEFZIFFER = 1603;
    static constexpr int EWAZ_ART = 1606;
    static constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
    static constexpr int DEUTSCHE_USTIDNR_FORMAT = 1102;
    static constexpr int DEUTSCHE_USTIDNR_UNGUELTIG = 1103;
    static constexpr int WIDNR_FORMAT = 1701;
    static constexpr int WIDNR_UNGUELTIG = 1702;
};

}  // namespace morvelrules_48_0

#endif
