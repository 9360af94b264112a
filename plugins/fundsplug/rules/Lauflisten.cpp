// The run lists of a full validation: per rule kind a global list run
// once, and lists run once per existing instance of /InvSt1, /FB (one per
// investor) and /Anhaenge. Each list in running order.
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// Error rules, once per payload.
const char* const kFehlerGlobal[] = {
    "mvk_Regel_1", "mvk_Regel_2", "mvk_Regel_692", "mvk_Regel_9", "mvk_Regel_10", "mvk_Regel_13", "mvk_Regel_14",
    "mvk_Regel_16", "mvk_Regel_17", "mvk_Regel_18", "mvk_Regel_19", "mvk_Regel_20", "mvk_Regel_800", "mvk_Regel_35",
    "mvk_Regel_48", "mvk_Regel_76", "mvk_Regel_249", "mvk_Regel_434", "mvk_Regel_239", "mvk_Regel_688",
    "mvk_Regel_246", "mvk_Regel_80", "mvk_Regel_237", "mvk_Regel_81", "mvk_Regel_85", "mvk_Regel_86", "mvk_Regel_89",
    "mvk_Regel_203", "mvk_Regel_449", "mvk_Regel_228", "mvk_Regel_550", "mvk_Regel_437", "mvk_Regel_438",
    "mvk_Regel_314", "mvk_Regel_418", "mvk_Regel_687", "mvk_Regel_419", "mvk_Regel_422", "mvk_Regel_424",
    "mvk_Regel_420", "mvk_Regel_423", "mvk_Regel_693", "mvk_Regel_223", "mvk_Regel_421", "mvk_Regel_71",
    "mvk_Regel_72", "mvk_Regel_801", "mvk_Regel_802", "mvk_Regel_803", "mvk_Regel_804", "mvk_Regel_699",
    "mvk_Regel_700", "mvk_Regel_554", "mvk_Regel_555", "mvk_Regel_556", "mvk_Regel_557", "mvk_Regel_558",
    "mvk_Regel_559", "mvk_Regel_90", "mvk_Regel_675", "mvk_Regel_204", "mvk_Regel_78ab", "mvk_Regel_259",
    "mvk_Regel_268", "mvk_Regel_268a", "mvk_Regel_299", "mvk_Regel_273", "mvk_Regel_274", "mvk_Regel_297",
    "mvk_Regel_278", "mvk_Regel_84", "mvk_Regel_211", "mvk_Regel_209", "mvk_Regel_208", "mvk_Regel_303",
    "mvk_Regel_304", "mvk_Regel_305", "mvk_Regel_809", "mvk_Regel_241", "mvk_Regel_242", "mvk_Regel_243",
    "mvk_Regel_244", "mvk_Regel_245", "mvk_Regel_250", "mvk_Regel_256", "mvk_Regel_257", "mvk_Regel_309",
    "mvk_Regel_435", "mvk_Regel_436", "mvk_Regel_552a", "mvk_Regel_677", "mvk_Regel_686", "mvk_Regel_810",
    "mvk_Regel_140", "mvk_Regel_140_1", "mvk_Regel_140_2", "mvk_Regel_140_3", "mvk_Regel_140_4", "mvk_Regel_140_5",
    "mvk_Regel_140_6", "mvk_Regel_140_7", "mvk_Regel_345", "mvk_Regel_345_1", "mvk_Regel_345_2", "mvk_Regel_345_3",
    "mvk_Regel_345_4", "mvk_Regel_345_5", "mvk_Regel_345_6", "mvk_Regel_345_7", "mvk_Regel_348", "mvk_Regel_348_1",
    "mvk_Regel_346", "mvk_Regel_346_1", "mvk_Regel_347", "mvk_Regel_347_1", "mvk_Regel_349", "mvk_Regel_349_1",
    "mvk_Regel_349_2", "mvk_Regel_349_3", "mvk_Regel_349_4", "mvk_Regel_349_5", "mvk_Regel_349_6", "mvk_Regel_349_7",
    "mvk_Regel_351", "mvk_Regel_351_1", "mvk_Regel_351_2", "mvk_Regel_351_3", "mvk_Regel_351_4", "mvk_Regel_351_5",
    "mvk_Regel_351_6", "mvk_Regel_351_7", "mvk_Regel_352", "mvk_Regel_352_1", "mvk_Regel_353", "mvk_Regel_353_1",
    "mvk_Regel_354", "mvk_Regel_354_1", "mvk_Regel_354_2", "mvk_Regel_354_3", "mvk_Regel_356", "mvk_Regel_356_1",
    "mvk_Regel_356_2", "mvk_Regel_356_3", "mvk_Regel_358", "mvk_Regel_358_1", "mvk_Regel_315", "mvk_Regel_316",
    "mvk_Regel_317", "mvk_Regel_319", "mvk_Regel_320", "mvk_Regel_321", "mvk_Regel_322", "mvk_Regel_397",
    "mvk_Regel_400", "mvk_Regel_325", "mvk_Regel_326", "mvk_Regel_327", "mvk_Regel_328", "mvk_Regel_329",
    "mvk_Regel_151", "mvk_Regel_151_1", "mvk_Regel_153", "mvk_Regel_153_1", "mvk_Regel_158", "mvk_Regel_158_1",
    "mvk_Regel_160", "mvk_Regel_160_1", "mvk_Regel_161", "mvk_Regel_161_1", "mvk_Regel_162", "mvk_Regel_162_1",
    "mvk_Regel_163", "mvk_Regel_163_1", "mvk_Regel_164", "mvk_Regel_164_1", "mvk_Regel_165", "mvk_Regel_165_1",
    "mvk_Regel_165_2", "mvk_Regel_165_3", "mvk_Regel_166", "mvk_Regel_166_1", "mvk_Regel_166_2", "mvk_Regel_166_3",
    "mvk_Regel_166_4", "mvk_Regel_166_5", "mvk_Regel_166_6", "mvk_Regel_166_7", "mvk_Regel_811", "mvk_Regel_811a",
    "mvk_Regel_811b", "mvk_Regel_371", "mvk_Regel_371_1", "mvk_Regel_372", "mvk_Regel_372_1", "mvk_Regel_375",
    "mvk_Regel_375_1", "mvk_Regel_376", "mvk_Regel_376_1", "mvk_Regel_377", "mvk_Regel_377_1", "mvk_Regel_378",
    "mvk_Regel_378_1", "mvk_Regel_379", "mvk_Regel_379_1", "mvk_Regel_380", "mvk_Regel_380_1", "mvk_Regel_380_2",
    "mvk_Regel_380_3", "mvk_Regel_381", "mvk_Regel_381_1", "mvk_Regel_381_2", "mvk_Regel_381_3", "mvk_Regel_381_4",
    "mvk_Regel_381_5", "mvk_Regel_381_6", "mvk_Regel_381_7", "mvk_Regel_812", "mvk_Regel_812a", "mvk_Regel_812b",
    "mvk_Regel_387", "mvk_Regel_387_1", "mvk_Regel_388", "mvk_Regel_388_1", "mvk_Regel_389", "mvk_Regel_389_1",
    "mvk_Regel_390", "mvk_Regel_390_1", "mvk_Regel_391", "mvk_Regel_391_1", "mvk_Regel_392", "mvk_Regel_392_1",
    "mvk_Regel_392_2", "mvk_Regel_392_3", "mvk_Regel_393", "mvk_Regel_393_1", "mvk_Regel_393_2", "mvk_Regel_393_3",
    "mvk_Regel_813", "mvk_Regel_813a", "mvk_Regel_813b", "mvk_Regel_396", "mvk_Regel_396_1", "mvk_Regel_149",
    "mvk_Regel_818", "mvk_Regel_819", "mvk_Regel_822", "mvk_Regel_823", "mvk_Regel_824", "mvk_Regel_825",
    "mvk_Regel_826", "mvk_Regel_827", "mvk_Regel_830", "mvk_Regel_831", "mvk_Regel_834", "mvk_Regel_835",
    "mvk_Regel_838", "mvk_Regel_839", "mvk_Regel_840", "mvk_Regel_841", "mvk_Regel_842", "mvk_Regel_843",
    "mvk_Regel_844", "mvk_Regel_845", "mvk_Regel_846", "mvk_Regel_847", "mvk_Regel_130", "mvk_Regel_130b",
    "mvk_Regel_170", "mvk_Regel_131", "mvk_Regel_131a", "mvk_Regel_131b", "mvk_Regel_132", "mvk_Regel_132a",
    "mvk_Regel_132b", "mvk_Regel_133", "mvk_Regel_133a", "mvk_Regel_133b", "mvk_Regel_171",
    "mvk_Rueckmeldung_ist_nicht_True",
};

// Error rules per instance of /InvSt1.
const char* const kFehlerInvSt1[] = {
    "mvk_Regel_3", "mvk_Regel_4", "mvk_Regel_6", "mvk_Regel_7", "mvk_Regel_661", "mvk_FinanzamtEingeschraenkt_StNr",
    "mvk_Regel_15a", "mvk_Regel_426", "mvk_Regel_37", "mvk_Regel_38", "mvk_Regel_39", "mvk_Regel_40", "mvk_Regel_41",
    "mvk_Regel_42", "mvk_Regel_43", "mvk_Regel_44", "mvk_Regel_45", "mvk_Regel_46", "mvk_Regel_47", "mvk_Regel_75",
    "mvk_Regel_87", "mvk_Regel_231", "mvk_Regel_248", "mvk_Regel_248a", "mvk_Regel_427", "mvk_Regel_428",
    "mvk_Regel_429", "mvk_Regel_430", "mvk_Regel_431", "mvk_Regel_432", "mvk_Regel_447", "mvk_Regel_49",
    "mvk_Regel_54", "mvk_Regel_88", "mvk_Regel_433", "mvk_Regel_55a", "mvk_Regel_701", "mvk_Regel_56a",
    "mvk_Regel_56b", "mvk_Regel_702", "mvk_Regel_703", "mvk_Regel_704", "mvk_Regel_57", "mvk_Regel_58",
    "mvk_Regel_59", "mvk_Regel_672", "mvk_Regel_61",
};

// Error rules per investor.
const char* const kFehlerFB[] = {
    "mvk_Regel_678", "mvk_Regel_685", "mvk_Regel_685a", "mvk_Regel_685b", "mvk_Regel_698b", "mvk_Regel_62",
    "mvk_Regel_63", "mvk_Regel_64", "mvk_Regel_65", "mvk_Regel_66", "mvk_Regel_67", "mvk_Regel_68", "mvk_Regel_69",
    "mvk_Regel_70", "mvk_Regel_425", "mvk_Regel_674", "mvk_Regel_200", "mvk_Regel_202", "mvk_Regel_201",
    "mvk_Regel_227", "mvk_Regel_205", "mvk_Regel_206", "mvk_Regel_207", "mvk_Regel_77", "mvk_Regel_217",
    "mvk_Regel_219", "mvk_Regel_212", "mvk_Regel_662", "mvk_Regel_220", "mvk_Regel_221", "mvk_Regel_213",
    "mvk_Regel_664", "mvk_Regel_665", "mvk_Regel_805", "mvk_Regel_805a", "mvk_Regel_805b", "mvk_Regel_806",
    "mvk_Regel_806a", "mvk_Regel_806b", "mvk_Regel_807", "mvk_Regel_78", "mvk_Regel_296", "mvk_Regel_79",
    "mvk_Regel_258", "mvk_Regel_263", "mvk_Regel_263ab", "mvk_Regel_262", "mvk_Regel_260", "mvk_Regel_668",
    "mvk_Regel_260a", "mvk_Regel_261", "mvk_Regel_264", "mvk_Regel_265", "mvk_Regel_265a", "mvk_Regel_266",
    "mvk_Regel_267", "mvk_Regel_267a", "mvk_Regel_267b", "mvk_Regel_301", "mvk_Regel_302", "mvk_Regel_667",
    "mvk_Regel_676", "mvk_Regel_272", "mvk_Regel_271", "mvk_Regel_300", "mvk_Regel_276", "mvk_Regel_277",
    "mvk_Regel_298", "mvk_Regel_286", "mvk_Regel_287", "mvk_Regel_280", "mvk_Regel_283", "mvk_Regel_289",
    "mvk_Regel_289a", "mvk_Regel_289b", "mvk_Regel_290", "mvk_Regel_682", "mvk_Regel_281", "mvk_Regel_284",
    "mvk_Regel_292", "mvk_Regel_294", "mvk_Regel_294a", "mvk_Regel_294b", "mvk_Regel_683", "mvk_Regel_282",
    "mvk_Regel_285", "mvk_Regel_293", "mvk_Regel_295", "mvk_Regel_295a", "mvk_Regel_295b", "mvk_Regel_684",
    "mvk_Regel_222", "mvk_Regel_448", "mvk_Regel_74", "mvk_Regel_808", "mvk_Regel_148", "mvk_Regel_82",
    "mvk_Regel_225", "mvk_Regel_224", "mvk_Regel_230", "mvk_Regel_240", "mvk_Regel_251", "mvk_Regel_252",
    "mvk_Regel_253", "mvk_Regel_254", "mvk_Regel_306", "mvk_Regel_312", "mvk_Regel_551", "mvk_Regel_552",
    "mvk_Regel_168", "mvk_Regel_168ab", "mvk_Regel_140a", "mvk_Regel_140b", "mvk_Regel_344_1", "mvk_Regel_344a",
    "mvk_Regel_344b", "mvk_Regel_345a", "mvk_Regel_345b", "mvk_Regel_348a", "mvk_Regel_348b", "mvk_Regel_346a",
    "mvk_Regel_346b", "mvk_Regel_347a", "mvk_Regel_347b", "mvk_Regel_339", "mvk_Regel_339ab", "mvk_Regel_349a",
    "mvk_Regel_349b", "mvk_Regel_350", "mvk_Regel_350a", "mvk_Regel_350b", "mvk_Regel_351a", "mvk_Regel_351b",
    "mvk_Regel_352a", "mvk_Regel_352b", "mvk_Regel_353a", "mvk_Regel_353b", "mvk_Regel_341", "mvk_Regel_341ab",
    "mvk_Regel_354a", "mvk_Regel_354b", "mvk_Regel_355", "mvk_Regel_355a", "mvk_Regel_355b", "mvk_Regel_356a",
    "mvk_Regel_356b", "mvk_Regel_357", "mvk_Regel_357a", "mvk_Regel_357b", "mvk_Regel_358a", "mvk_Regel_358b",
    "mvk_Regel_344_0", "mvk_Regel_344ab", "mvk_Regel_359", "mvk_Regel_359ab", "mvk_Regel_360", "mvk_Regel_360ab",
    "mvk_Regel_361", "mvk_Regel_361ab", "mvk_Regel_362", "mvk_Regel_362a", "mvk_Regel_362b", "mvk_Regel_363",
    "mvk_Regel_363ab", "mvk_Regel_364", "mvk_Regel_364a", "mvk_Regel_364b", "mvk_Regel_365", "mvk_Regel_365a",
    "mvk_Regel_365b", "mvk_Regel_366", "mvk_Regel_366a", "mvk_Regel_366b", "mvk_Regel_367", "mvk_Regel_367a",
    "mvk_Regel_367b", "mvk_Regel_310", "mvk_Regel_311", "mvk_Regel_313", "mvk_Regel_323", "mvk_Regel_445",
    "mvk_Regel_307", "mvk_Regel_308", "mvk_Regel_681", "mvk_Regel_333", "mvk_Regel_331", "mvk_Regel_141",
    "mvk_Regel_141a", "mvk_Regel_141b", "mvk_Regel_150", "mvk_Regel_150a", "mvk_Regel_150b", "mvk_Regel_152",
    "mvk_Regel_152a", "mvk_Regel_152b", "mvk_Regel_151a", "mvk_Regel_151b", "mvk_Regel_153a", "mvk_Regel_153b",
    "mvk_Regel_154", "mvk_Regel_154a", "mvk_Regel_154b", "mvk_Regel_155", "mvk_Regel_155a", "mvk_Regel_155b",
    "mvk_Regel_156", "mvk_Regel_156a", "mvk_Regel_156b", "mvk_Regel_157", "mvk_Regel_157a", "mvk_Regel_157b",
    "mvk_Regel_158a", "mvk_Regel_158b", "mvk_Regel_160a", "mvk_Regel_160b", "mvk_Regel_161a", "mvk_Regel_161b",
    "mvk_Regel_162a", "mvk_Regel_162b", "mvk_Regel_163a", "mvk_Regel_163b", "mvk_Regel_164a", "mvk_Regel_164b",
    "mvk_Regel_165a", "mvk_Regel_165b", "mvk_Regel_166a", "mvk_Regel_166b", "mvk_Regel_167", "mvk_Regel_167a",
    "mvk_Regel_167b", "mvk_Regel_334", "mvk_Regel_337", "mvk_Regel_368", "mvk_Regel_368a", "mvk_Regel_368b",
    "mvk_Regel_369", "mvk_Regel_369a", "mvk_Regel_369b", "mvk_Regel_370", "mvk_Regel_370a", "mvk_Regel_370b",
    "mvk_Regel_371a", "mvk_Regel_371b", "mvk_Regel_372a", "mvk_Regel_372b", "mvk_Regel_373", "mvk_Regel_373a",
    "mvk_Regel_373b", "mvk_Regel_374", "mvk_Regel_374a", "mvk_Regel_374b", "mvk_Regel_375a", "mvk_Regel_375b",
    "mvk_Regel_376a", "mvk_Regel_376b", "mvk_Regel_377a", "mvk_Regel_377b", "mvk_Regel_378a", "mvk_Regel_378b",
    "mvk_Regel_379a", "mvk_Regel_379b", "mvk_Regel_380a", "mvk_Regel_380b", "mvk_Regel_381a", "mvk_Regel_381b",
    "mvk_Regel_338", "mvk_Regel_338a", "mvk_Regel_338b", "mvk_Regel_336", "mvk_Regel_689", "mvk_Regel_382",
    "mvk_Regel_382a", "mvk_Regel_382b", "mvk_Regel_383", "mvk_Regel_383a", "mvk_Regel_383b", "mvk_Regel_384",
    "mvk_Regel_384a", "mvk_Regel_384b", "mvk_Regel_385", "mvk_Regel_385a", "mvk_Regel_385b", "mvk_Regel_386",
    "mvk_Regel_386a", "mvk_Regel_386b", "mvk_Regel_387a", "mvk_Regel_387b", "mvk_Regel_388a", "mvk_Regel_388b",
    "mvk_Regel_389a", "mvk_Regel_389b", "mvk_Regel_390a", "mvk_Regel_390b", "mvk_Regel_391a", "mvk_Regel_391b",
    "mvk_Regel_392a", "mvk_Regel_392b", "mvk_Regel_393a", "mvk_Regel_393b", "mvk_Regel_340", "mvk_Regel_340a",
    "mvk_Regel_340b", "mvk_Regel_343", "mvk_Regel_343ab", "mvk_Regel_394", "mvk_Regel_394a", "mvk_Regel_394b",
    "mvk_Regel_395", "mvk_Regel_395a", "mvk_Regel_395b", "mvk_Regel_396a", "mvk_Regel_396b", "mvk_Regel_342",
    "mvk_Regel_342a", "mvk_Regel_342b", "mvk_Regel_691", "mvk_Regel_92", "mvk_Regel_93", "mvk_Regel_110",
    "mvk_Regel_111", "mvk_Regel_112", "mvk_Regel_690", "mvk_Regel_690a", "mvk_Regel_94", "mvk_Regel_94a",
    "mvk_Regel_95", "mvk_Regel_94b", "mvk_Regel_439", "mvk_Regel_440", "mvk_Regel_96", "mvk_Regel_96a",
    "mvk_Regel_414", "mvk_Regel_417", "mvk_Regel_417a", "mvk_Regel_98", "mvk_Regel_99", "mvk_Regel_100",
    "mvk_Regel_104", "mvk_Regel_104a", "mvk_Regel_104b", "mvk_Regel_415", "mvk_Regel_416", "mvk_Regel_97",
    "mvk_Regel_97a", "mvk_Regel_97b", "mvk_Regel_97c", "mvk_Regel_105", "mvk_Regel_105a", "mvk_Regel_105b",
    "mvk_Regel_113", "mvk_Regel_679", "mvk_Regel_679a", "mvk_Regel_679b", "mvk_Regel_114", "mvk_Regel_114a",
    "mvk_Regel_114b", "mvk_Regel_116", "mvk_Regel_118", "mvk_Regel_118a", "mvk_Regel_120", "mvk_Regel_121",
    "mvk_Regel_122", "mvk_Regel_122a", "mvk_Regel_122b", "mvk_Regel_123", "mvk_Regel_123a", "mvk_Regel_123b",
    "mvk_Regel_146", "mvk_Regel_142", "mvk_Regel_407", "mvk_Regel_408", "mvk_Regel_403", "mvk_Regel_143",
    "mvk_Regel_405", "mvk_Regel_144", "mvk_Regel_404", "mvk_Regel_406", "mvk_Regel_409", "mvk_Regel_145",
    "mvk_Regel_410", "mvk_Regel_412", "mvk_Regel_411", "mvk_Regel_413", "mvk_Regel_401", "mvk_Regel_147",
    "mvk_Regel_441", "mvk_Regel_442", "mvk_Regel_443", "mvk_Regel_444", "mvk_Regel_814", "mvk_Regel_815",
    "mvk_Regel_816", "mvk_Regel_817", "mvk_Regel_820", "mvk_Regel_821", "mvk_Regel_828", "mvk_Regel_829",
    "mvk_Regel_832", "mvk_Regel_833", "mvk_Regel_836", "mvk_Regel_837", "mvk_Regel_124", "mvk_Regel_125",
    "mvk_Regel_125a", "mvk_Regel_125b", "mvk_Regel_169", "mvk_Regel_127", "mvk_Regel_127a", "mvk_Regel_127b",
    "mvk_Regel_126", "mvk_Regel_129", "mvk_Regel_553",
};

// Error rules of the attachments.
const char* const kFehlerAnhaenge[] = {
    "mvk_Dateitypbeschraenkung_Anh_InvStG51Feststellung", "mvk_Bezeichnung_eindeutig", "mvk_Mindestens_ein_Anhang",
    "mvk_Rueckmeldung_erforderlich", "mvk_Dateigroesse_Anhaenge_Gesamt_ueberschritten_tazu",
    "mvk_Dateieigenschaften_gemeinsam_tazu", "mvk_Dateigroesse_einzelner_Anhang_ueberschritten",
};

// Hint rules, once per payload.
const char* const kHinweisGlobal[] = {
    "mvk_Regel_8", "mvk_Regel_226", "mvk_Regel_398", "mvk_Regel_235", "mvk_Regel_399", "mvk_Regel_238",
    "mvk_Regel_210", "mvk_Regel_130a",
};

// Hint rules per instance of /InvSt1.
const char* const kHinweisInvSt1[] = {
    "mvk_Regel_236", "mvk_Regel_15", "mvk_Regel_55", "mvk_Regel_56", "mvk_Regel_60",
};

// Hint rules per investor.
const char* const kHinweisFB[] = {
    "mvk_Regel_694", "mvk_Regel_695", "mvk_Regel_696", "mvk_Regel_697", "mvk_Regel_446",
};

// Hint rules of the attachments.
const char* const kHinweisAnhaenge[] = {
    "mvk_Verarbeitung_Anhaenge_HW",
};

// The attachment schema rules, before every full validation.
const char* const kVorab[] = {
    "mvk_vk_vkRueckmeldungGewuenscht_req", "mvk_vk_vkDateibezeichnung_req", "mvk_vk_vkDateityp_req",
    "mvk_vk_vkAnhang_vk_grp_Dateibezeichnung_unq",
};

// Each row names an element and gives, by position, a number, the error rules and the hint rules
// that run per existing instance of that element; the trailing braces leave its last list empty.
// Error and hint arrays share one element type, so swapping them would compile and run error rules
// as hints. The attachment rules appear only here, not in the global lists. The split goes by
// rule, not by field: mvk_Regel_165 sits in kFehlerGlobal and runs once per payload, while its
// companions mvk_Regel_165a and mvk_Regel_165b sit in kFehlerFB and run once per investor. By
// contrast, mvk_Regel_811, 811a and 811b are all global.
const tazu::ixo2::ElementLoop kSchleifen[] = {
    {"InvSt1", 1, kFehlerInvSt1, kHinweisInvSt1, {}},
    {"FB", 150, kFehlerFB, kHinweisFB, {}},
    {"Anhaenge", 1, kFehlerAnhaenge, kHinweisAnhaenge, {}},
};

}  // namespace

// Puts the whole rule set into one value: the catalog and the bindings come from their own
// functions, the run lists from the arrays above. The constructor of R_tazu_invstg51feststellung_4
// hands the result to its base class. The arrays have static storage, so whatever refers to them
// stays valid after the return. They hold rule names as plain strings, so the compiler does not
// notice a misspelt name or one that has no method. A new rule therefore needs the same spelling
// in its run list as in its declaration and its binding.
tazu::ixo2::RuleSetTables regelTabellen()
{
    // The members are filled by position. The empty braces keep the place between the global hint
    // list and the loops; without them kSchleifen and kVorab would each move up one member.
    // kFehlerGlobal and kHinweisGlobal have the same element type, so the compiler would not
    // object if they changed places. No lengths are passed, so a name added to one of the arrays
    // needs no count adjusted here.
    return tazu::ixo2::RuleSetTables{regelKatalog(), regelBindungen(), kFehlerGlobal, kHinweisGlobal, {},
                                     kSchleifen, kVorab};
}

}  // namespace tazu_invstg51feststellung_4
