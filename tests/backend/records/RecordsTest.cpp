/*
 * Covers the back end's records from two sides: their JSON form, and the small rules built into
 * their constructors and methods. The constants build complete JSON texts from the inside out, and
 * a table sends them through read and write, expecting the same text back. Further tests cover
 * defaults, nulls, unknown members and refused texts. The rest checks language presets, summed
 * intelligences, attempt dates and pet needs. The language id resolver is a static shared by the
 * tests, so the one that sets it also clears it.
 */
#include "backend/records/Records.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace vandoria {
namespace {

// Complete texts of the records, every field set, members in declared order, as the
// writer emits them (compact).
const std::string LANG_EN = R"({"languageId":2,"name":"English","isoCode":"EN"})";
const std::string LANG_ES = R"({"languageId":1,"name":"Spanish","isoCode":"ES"})";
// Built from the constant above it. These strings are initialised in the order they stand, so a
// piece must come before the text that uses it. The completeness 0.1 has no exact float form;
// widened to a double it would print as 0.10000000149011612, so the writer has to pick the short
// text.
const std::string INTEL = R"({"intelligenceId":3,"name":"Musical","slug":"MUS","language":)" + LANG_EN +
                          R"(,"completeness":0.1,"performance":0.25,"learningActivityCount":7,"timePlayed":120})";
const std::string PREF = R"({"childPreferenceId":9,"intelligence":)" + INTEL + "}";
const std::string PET_TYPE = R"({"name":"pet_dog_1","petTypeId":2})";
const std::string PET = R"({"active":true,"petId":11,"hungry":90.5,"play":3.75,"sleep":12.25,)"
                        R"("activeItems":["hat","scarf"],"petType":)" +
                        PET_TYPE + "}";
const std::string ITEM_TYPE = R"({"name":"food","itemTypeId":5000000001})";
const std::string CATALOG =
    R"({"description":"Apple","itemCatalogId":6000000002,"itemType":)" + ITEM_TYPE +
    R"(,"maxAgeRange":8,"minAgeRange":3,"name":"apple","price":2.5,"quantity":3,"consumable":true})";
const std::string ITEM = R"({"itemCatalog":)" + CATALOG + R"(,"itemId":7000000003,"quantity":2})";
// Kept without its braces so that a student can be formed by adding two more members after the
// child's own.
const std::string CHILD_FIELDS = R"("childId":42,"age":5,"colorAvatar":"ff8800","gender":"girl","name":"Ana María",)"
                                 R"("coins":120,"primaryLanguage":)" +
                                 LANG_EN + R"(,"secondaryLanguage":)" + LANG_ES + R"(,"childPreferences":[)" + PREF +
                                 R"(],"pets":[)" + PET + R"(],"items":[)" + ITEM + "]";
const std::string CHILD = "{" + CHILD_FIELDS + "}";
const std::string COURSE_DTO = R"({"courseId":"c-7"})";
const std::string STUDENT = "{" + CHILD_FIELDS + R"(,"parentEmail":"p@x.org","course":)" + COURSE_DTO + "}";
const std::string ACCOUNT = R"({"disabled":true,"schoolUserId":8000000004,"firstName":"Eva","lastName":"Ruiz",)"
                            R"("position":"teacher","email":"eva@school.org","accessLevel":"admin"})";
const std::string COURSE = R"({"courseId":"c-7","slug":"Room A","children":[)" + STUDENT + "]}";
const std::string LEVEL = R"({"schoolLevelId":4,"slug":"First","courses":[)" + COURSE + "]}";
const std::string SCHOOL = R"({"schoolId":12,"name":"Sunrise","slug":"sunrise","licenses":30,"country":"CO",)"
                           R"("accessCode":"AB12","levels":[)" +
                           LEVEL + R"(],"users":[)" + ACCOUNT + "]}";
// Left open after a comma, so that the staff and the family parent can share it and differ in the
// last three members.
const std::string PARENT_HEAD =
    R"({"parentId":77,"email":"p@x.org","password":"","firstName":"Luis","lastName":"Díaz",)"
    R"("yearOfBirth":1985,"location":"Bogotá","confirmed":true,"timezone":"America/Bogota",)"
    R"("receiveMarketingEmails":false,"receiveWeeklyEmails":true,"language":)" +
    LANG_ES + R"(,"secondaryLanguage":)" + LANG_EN + R"(,"children":[)" + CHILD + R"(],)";
const std::string PARENT = PARENT_HEAD + R"("position":"teacher","accessLevel":"admin","school":)" + SCHOOL + "}";
// The two nulls differ: the access level is a text that spells "null", while the school is a real
// JSON null. The writer must keep them apart.
const std::string PARENT_HOME = PARENT_HEAD + R"("position":"","accessLevel":"null","school":null})";
const std::string TOKEN = R"({"accessToken":"abc.def","tokenType":"Bearer"})";
const std::string LA_DATA =
    R"({"learningActivityId":31,"slug":"PK3_LLK_DRP","intelligence":{"intelligenceId":3,"slug":"LIN"},)"
    R"("performance":0.5,"completeness":0.75,"timePlayed":40,"completed":2})";
// The outermost parent of the chain, which ends in null. The card below nests this one as its
// first member, so the round trip covers a card with a parent and one without.
const std::string CARD_TOP =
    R"({"parentAchievementCard":null,"achievementCardId":9000000005,"achievementIndicator":true,)"
    R"("completeness":0.5,"name":"Top","performance":1.5,"slug":"UAC_TOP","status":"open"})";
const std::string CARD = R"({"parentAchievementCard":)" + CARD_TOP +
                         R"(,"achievementCardId":9000000006,)"
                         R"("achievementIndicator":false,"completeness":0.25,"name":"Sub","performance":0.75,)"
                         R"("slug":"UAC_SUB","status":"done"})";
const std::string SCHOOL_MIN = R"({"schoolId":12})";
const std::string LEVEL_DTO = R"({"schoolLevelId":4,"school":)" + SCHOOL_MIN + "}";
// Languages and intelligences are cut down to their ids here, unlike the full objects in the child
// text above.
const std::string CHILD_DTO = R"({"age":6,"colorAvatar":"00ff00","gender":"boy","name":"Omar","coins":0,)"
                              R"("primaryLanguage":{"languageId":3},"secondaryLanguage":{"languageId":2},)"
                              R"("childPreferences":[{"intelligence":{"intelligenceId":5}}]})";

template <class T>
std::string RoundTrip(const std::string& text) {
    // A failed read returns a marker that cannot equal any of the JSON texts, so the table reports
    // it as an ordinary mismatch and goes on with the next record.
    T record;
    if (!TryParseJson(text, record)) return "<unreadable>";
    return ToJsonText(record);
}

// A plain function pointer lets records of unrelated types share one table, since every instance
// of the template has the same signature.
struct RecordCase {
    const char* record;
    std::string (*roundTrip)(const std::string&);
    std::string json;
};

// Reading then writing gives back the same text: same keys, same order, 64-bit ids
// beyond 2^31 intact, floats in their short form, UTF-8 unchanged.
TEST(Records, RoundTripKeepsEveryFieldInDeclaredOrder) {
    // Each row's text is both the input and the expected output, so its members must stand in the
    // order the record declares them. Some values catch narrowing: the coin row's child id
    // 4294967297 is 2^32 + 1 and would turn into 1 in 32 bits.
    const RecordCase cases[] = {
        {"TokenDTO", RoundTrip<TokenDTO>, TOKEN},
        {"ZukaUser", RoundTrip<ZukaUser>, R"({"token":)" + TOKEN + R"(,"parent":)" + PARENT + "}"},
        {"ParentLogin", RoundTrip<ParentLogin>,
         R"({"parent":)" + PARENT_HOME + R"(,"accessToken":"abc.def","tokenType":"Bearer"})"},
        {"ParentCredentialDTO", RoundTrip<ParentCredentialDTO>,
         R"({"email":"a+b@x.org","password":"pw","deviceUid":"dev-1"})"},
        {"ParentPasswordDTO", RoundTrip<ParentPasswordDTO>, R"({"password":"new"})"},
        {"Parent", RoundTrip<Parent>, PARENT},
        {"Parent without school", RoundTrip<Parent>, PARENT_HOME},
        {"ParentProfileDTO", RoundTrip<ParentProfileDTO>,
         R"({"parentId":6000000000,"firstName":"Luis","lastName":"Díaz","yearOfBirth":1985,"location":"Bogotá",)"
         R"("timezone":"UTC","receiveMarketingEmails":true,"receiveWeeklyEmails":false,"language":)" +
             LANG_ES + R"(,"secondaryLanguage":)" + LANG_EN + "}"},
        {"ParentPersonalDataDTO", RoundTrip<ParentPersonalDataDTO>,
         R"({"email":"p@x.org","firstName":"Luis","lastName":"Díaz","yearOfBirth":1985,"location":"Bogotá",)"
         R"("confirmed":false,"timezone":"UTC","receiveMarketingEmails":true,"receiveWeeklyEmails":true,)"
         R"("language":{"languageId":1},"secondaryLanguage":{"languageId":2},"childs":[)" +
             CHILD_DTO + "]}"},
        {"ZukaChild", RoundTrip<ZukaChild>, CHILD},
        {"Student", RoundTrip<Student>, STUDENT},
        {"ChildPreference", RoundTrip<ChildPreference>, PREF},
        {"ChildDTO", RoundTrip<ChildDTO>, CHILD_DTO},
        {"ChildPreferenceDTO", RoundTrip<ChildPreferenceDTO>, R"({"intelligence":{"intelligenceId":5}})"},
        {"ZukaChilds", RoundTrip<ZukaChilds>, R"({"childs":[)" + CHILD_DTO + "]}"},
        {"ChildCoinDTO", RoundTrip<ChildCoinDTO>, R"({"childId":4294967297,"coins":-3000000000})"},
        {"ZukaItemType", RoundTrip<ZukaItemType>, ITEM_TYPE},
        {"ZukaItemCatalog", RoundTrip<ZukaItemCatalog>, CATALOG},
        {"ZukaItem", RoundTrip<ZukaItem>, ITEM},
        {"ChildItemBuyDTO", RoundTrip<ChildItemBuyDTO>, R"({"childId":9000000000,"items":[)" + ITEM + "]}"},
        {"ZukaConceptAttempt", RoundTrip<ZukaConceptAttempt>,
         R"({"achievementCardSlug":"UAC_1","conceptSlug":"answer3","success":true})"},
        {"ZukaConceptAttemptDTO", RoundTrip<ZukaConceptAttemptDTO>,
         R"({"child":)" + CHILD +
             R"(,"languageIsoCode":"AR","conceptAttempts":[{"achievementCardSlug":"UAC_1",)"
             R"("conceptSlug":"c","success":false}],"duration":95,"date":"2024-02-29 23:59:58",)"
             R"("learningActivitySlug":"K5_LML_RMN1","coins":4,"completed":true})"},
        {"ZukaAchievementCard", RoundTrip<ZukaAchievementCard>, CARD},
        {"ZukaConcept", RoundTrip<ZukaConcept>,
         R"({"achievementCard":)" + CARD + R"(,"conceptId":7000000000,"name":"count"})"},
        {"Intelligence", RoundTrip<Intelligence>, INTEL},
        {"IntelligenceDTO", RoundTrip<IntelligenceDTO>, R"({"intelligenceId":5})"},
        {"IntelligenceDataChild", RoundTrip<IntelligenceDataChild>,
         R"({"intelligences":[)" + INTEL + R"(],"learningActivities":[)" + LA_DATA + "]}"},
        {"LearningActivityData", RoundTrip<LearningActivityData>, LA_DATA},
        {"IntelligenceLower", RoundTrip<IntelligenceLower>, R"({"intelligenceId":3,"slug":"LIN"})"},
        {"Language", RoundTrip<Language>, R"({"languageId":3,"name":"Arabic","isoCode":"AR"})"},
        {"LanguageDTO", RoundTrip<LanguageDTO>, R"({"languageId":4})"},
        {"ZukaPetType", RoundTrip<ZukaPetType>, PET_TYPE},
        {"ZukaPet", RoundTrip<ZukaPet>, PET},
        {"PetsContainer", RoundTrip<PetsContainer>, R"({"childId":42,"pets":[)" + PET + "]}"},
        {"School", RoundTrip<School>, SCHOOL},
        {"Level", RoundTrip<Level>, LEVEL},
        {"Course", RoundTrip<Course>, COURSE},
        {"CourseDTO", RoundTrip<CourseDTO>, COURSE_DTO},
        {"Account", RoundTrip<Account>, ACCOUNT},
        {"SchoolDTO", RoundTrip<SchoolDTO>, R"({"schoolId":12,"name":"Sunrise","slug":"sunrise","accessCode":"AB12"})"},
        {"SchoolDTOMinimal", RoundTrip<SchoolDTOMinimal>, SCHOOL_MIN},
        {"SchoolLevelDTO", RoundTrip<SchoolLevelDTO>, LEVEL_DTO},
        {"SchoolLevelDTO2", RoundTrip<SchoolLevelDTO2>, R"({"school":)" + SCHOOL_MIN + R"(,"slug":"Second"})"},
        {"SchoolLevelDTO3", RoundTrip<SchoolLevelDTO3>,
         R"({"school":)" + SCHOOL_MIN + R"(,"schoolLevelId":4,"slug":"Third"})"},
        {"SchoolCourseDTO", RoundTrip<SchoolCourseDTO>, R"({"schoolLevel":)" + LEVEL_DTO + R"(,"slug":"Room B"})"},
        {"SchoolCourseDTO2", RoundTrip<SchoolCourseDTO2>,
         R"({"schoolLevel":)" + LEVEL_DTO + R"(,"courseId":"c-9","slug":"Room C"})"},
        {"AccountDTO", RoundTrip<AccountDTO>,
         R"({"schoolUserId":8000000004,"email":"e@s.org","firstName":"Eva","lastName":"Ruiz","position":"t","accessLevel":"admin"})"},
        {"AccountLogin", RoundTrip<AccountLogin>,
         R"({"schoolUser":)" + ACCOUNT + R"(,"accessToken":"t","tokenType":"Bearer"})"},
        {"SchoolUser", RoundTrip<SchoolUser>, R"({"account":)" + ACCOUNT + R"(,"token":)" + TOKEN + "}"},
        {"ParentDeviceInfo", RoundTrip<ParentDeviceInfo>,
         R"({"deviceUid":"u","devicePlatform":"Android","deviceOsVersion":"Android OS 13","appVersion":"1.2.3",)"
         R"("pushToken":"pt","deviceName":"Pixel"})"},
        {"UserAppInfo", RoundTrip<UserAppInfo>,
         R"({"campaignName":"n","campaignSource":"s","campaignMedium":"m","deviceUid":"u","devicePlatform":"Android",)"
         R"("deviceOsVersion":"13","appVersion":"1.2.3"})"},
    };
    for (const RecordCase& c : cases) {
        // The record name is printed because the texts alone can look much alike.
        EXPECT_EQ(c.roundTrip(c.json), c.json) << c.record;
    }
}

TEST(Records, UnsetFieldsAreWrittenWithTheirDefaults) {
    const std::string emptyLang = R"({"languageId":0,"name":"","isoCode":""})";
    // Nothing is left out when unset: numbers are written as 0, texts as empty, lists as [] and
    // nested languages as complete objects.
    EXPECT_EQ(ToJsonText(ZukaChild{}), R"({"childId":0,"age":0,"colorAvatar":"","gender":"","name":"","coins":0,)"
                                       R"("primaryLanguage":)" +
                                           emptyLang + R"(,"secondaryLanguage":)" + emptyLang +
                                           R"(,"childPreferences":[],"pets":[],"items":[]})");
    // The absent school is written as null and read back as absent.
    Parent p;
    std::string text = ToJsonText(p);
    EXPECT_NE(text.find(R"("accessLevel":"","school":null})"), std::string::npos) << text;
    // Gives the record a school first, so that the null in the text has something to clear.
    // Without this the check below would pass even if the null were ignored.
    p.school = School{};
    ASSERT_TRUE(TryParseJson(text, p));
    EXPECT_FALSE(p.school.has_value());
}

TEST(Records, PrettyTextIsIndentedAndReadsBack) {
    // 5000000000 does not fit 32 bits, so the indented form is also checked for keeping wide ids.
    ChildCoinDTO coin(5000000000LL, 7);
    std::string pretty = ToJsonText(coin, true);
    EXPECT_EQ(pretty, "{\n    \"childId\": 5000000000,\n    \"coins\": 7\n}");
    ChildCoinDTO back;
    ASSERT_TRUE(TryParseJson(pretty, back));
    EXPECT_EQ(back.childId, 5000000000LL);
}

// The defaults differ from zero and empty, which lets the test tell a member that kept its default
// from one that was reset.
struct Probe {
    int count = 7;
    std::string label = "keep";
    std::vector<int> values{1, 2};
};
VANDORIA_JSON_RECORD(Probe, count, label, values)

TEST(Records, MissingAndNullMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Probe p;
    // The count is missing and the label is null, so both keep their defaults. The list is present
    // and replaces the old content: {1, 2} becomes {9}, with nothing appended.
    ASSERT_TRUE(TryParseJson(R"({"label":null,"extra":{"deep":[1,2]},"values":[9]})", p));
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.label, "keep");
    EXPECT_EQ(p.values, std::vector<int>{9});

    // A back-end child with nulls where texts and lists belong, and keys the client does
    // not know.
    ZukaChild c;
    // A null is skipped even where a text or a list belongs, and the unknown keys are passed over
    // both at the top and inside the language.
    ASSERT_TRUE(TryParseJson(R"({"childId":3,"name":null,"gender":"boy","pets":null,"parent":{"parentId":7},)"
                             R"("primaryLanguage":{"languageId":2,"isoCode":"EN","extra":1}})",
                             c));
    EXPECT_EQ(c.childId, 3);
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(c.gender, "boy");
    EXPECT_TRUE(c.pets.empty());
    EXPECT_EQ(c.primaryLanguage.languageId, 2);
    EXPECT_EQ(c.primaryLanguage.isoCode, "EN");
}

TEST(Records, BadTextIsAnErrorAndLeavesTheRecordUnchanged) {
    // The rows fail at different depths: broken text, valid JSON that is not an object, and
    // members of the wrong type, some of them nested. A null is refused as the whole text although
    // it is accepted as a member.
    const char* bad[] = {
        "",
        "{",
        "not json",
        "null",
        "[1,2]",
        R"({"childId":"seven"})",
        R"({"pets":{}})",
        R"({"primaryLanguage":"EN"})",
        R"({"items":[1]})",
    };
    for (const char* text : bad) {
        ZukaChild c;
        // Marks the record before the read. A reader that filled it member by member and then gave
        // up could leave it half changed.
        c.childId = 99;
        EXPECT_FALSE(TryParseJson(text, c)) << text;
        EXPECT_EQ(c.childId, 99) << text;
    }
}

TEST(Records, GetFirtsName) {
    struct Case {
        const char* name;
        const char* first;
    } cases[] = {
        {"Ana María López", "Ana"},
        {"Omar", "Omar"},
        {" Leading", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        ZukaChild child;
        child.name = c.name;
        EXPECT_EQ(child.GetFirtsName(), c.first) << c.name;
    }
}

TEST(Records, LanguagePresetsTakeTheirIdFromTheCatalogue) {
    // Ids come from this hook and not from the presets. It answers 0 for "PT", 11 for "ES" and 12
    // for the rest, so the table can tell a looked-up id from a fixed one.
    Language::languageIdResolver = [](const std::string& iso) { return iso == "PT" ? 0 : iso == "ES" ? 11 : 12; };
    struct Case {
        const char* code;
        int id;
        const char* name;
        const char* iso;
    } cases[] = {
        {"ES", 11, "Spanish", "ES"},
        {"EN", 12, "English", "EN"},
        {"AR", 12, "Arabic", "AR"},
        {"PT", 0, "Portuguese", "PT"},
        {"es", 0, "", ""},
        {"FR", 0, "", ""},
        {"", 0, "", ""},
    };
    // A known code keeps its name and ISO code even if the lookup gives 0, as "PT" shows. Codes
    // are case-sensitive: "es" matches no preset and leaves the language empty.
    for (const Case& c : cases) {
        Language l(c.code);
        EXPECT_EQ(l.languageId, c.id) << c.code;
        EXPECT_EQ(l.name, c.name) << c.code;
        EXPECT_EQ(l.isoCode, c.iso) << c.code;
    }
    // Device language numbers with the preset each one selects. Both 3 and 0 end up as English.
    struct Device {
        int lang;
        const char* iso;
    } devices[] = {{1, "ES"}, {2, "EN"}, {3, "EN"}, {4, "PT"}, {0, "EN"}};
    for (const Device& d : devices) {
        Language l;
        l.SetLanguageByDevice(d.lang);
        EXPECT_EQ(l.isoCode, d.iso) << d.lang;
    }
    // The hook is static and would otherwise stay in place for later tests. With none set, a
    // preset still works and takes id 0.
    Language::languageIdResolver = nullptr;
    EXPECT_EQ(Language("ES").languageId, 0);
}

TEST(Records, AddSameIntelligenceSumsIntoTheFirstMatch) {
    IntelligenceDataChild data;
    Intelligence a;
    a.intelligenceId = 3;
    a.completeness = 0.5f;
    a.performance = 1.0f;
    a.timePlayed = 10;
    // The list is still empty, so there is no match and the entry is added as it is.
    data.AddSameIntelligence(a);
    Intelligence other;
    other.intelligenceId = 4;
    data.AddSameIntelligence(other);
    // Copies the first entry to get the same id, 3, then gives it other values to be added.
    Intelligence again = a;
    again.completeness = 0.25f;
    again.performance = 2.0f;
    again.timePlayed = 99;
    // Merges into the entry with id 3 instead of adding a third: completeness becomes 0.5 + 0.25 =
    // 0.75 and performance 1 + 2 = 3.
    data.AddSameIntelligence(again);

    ASSERT_EQ(data.intelligences.size(), 2u);
    EXPECT_FLOAT_EQ(data.intelligences[0].completeness, 0.75f);
    EXPECT_FLOAT_EQ(data.intelligences[0].performance, 3.0f);
    // The time played is not summed: it stays at 10 and does not become 109.
    EXPECT_EQ(data.intelligences[0].timePlayed, 10);
    EXPECT_EQ(data.intelligences[1].intelligenceId, 4);
}

TEST(Records, ConceptAttemptKeepsOnlyTheChildIdAndFormatsTheDate) {
    ZukaChild child;
    // Starts from a child with every field set, so that anything the attempt fails to drop would
    // appear in the comparison below.
    TryParseJson(CHILD, child);
    std::tm t{};
    // The standard time structure counts years from 1900 and months from 0, so month 0 has to be
    // printed as 01.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 3;
    t.tm_sec = 9;
    // The constructor itself writes the log line, so the capture must start before the object is
    // built.
    engine::Debug::Capture log;
    ZukaConceptAttemptDTO dto(child, "PK3_LLK_DRP", "ES", {ZukaConceptAttempt("UAC_1", "c1", true)}, 95, 4, t, true);
    EXPECT_TRUE(log.Contains("- ZukaConceptAttemptDTO: 95"));

    // Single digits are padded to two places, as in 07:03:09.
    EXPECT_EQ(dto.date, "2024-01-05 07:03:09");
    EXPECT_EQ(dto.learningActivitySlug, "PK3_LLK_DRP");
    EXPECT_EQ(dto.languageIsoCode, "ES");
    ZukaChild onlyId;
    onlyId.childId = 42;
    // Comparing the JSON of both children checks every written field at once: the id 42 is kept
    // and the others are back at their defaults.
    EXPECT_EQ(ToJsonText(dto.child), ToJsonText(onlyId));

    // An hour past noon shows that the date uses the 24-hour clock.
    t.tm_hour = 23;
    EXPECT_EQ(ZukaConceptAttemptDTO::FormatDate(t), "2024-01-05 23:03:09");
}

TEST(Records, ConstructorsAndCopies) {
    ZukaChild child;
    ASSERT_TRUE(TryParseJson(CHILD, child));
    Student fromChild(child);
    // The cast selects the child's own writer. Written as a student, the text would also contain
    // the parent's email and the course, and would not match.
    EXPECT_EQ(ToJsonText(static_cast<const ZukaChild&>(fromChild)), CHILD);
    EXPECT_EQ(fromChild.parentEmail, "");
    EXPECT_EQ(fromChild.course.courseId, "");

    Parent parent(6, "Luis", "Díaz", "null");
    parent.language = Language("ES");
    // Only the id is set here, which is enough because the personal data record carries languages
    // by id.
    parent.secondaryLanguage.languageId = 2;
    ParentProfileDTO profile(parent);
    EXPECT_EQ(profile.parentId, 6);
    EXPECT_EQ(profile.language.isoCode, "ES");
    ChildDTO first;
    first.name = "Omar";
    // The child is passed separately and becomes the single entry of the list; the parent has no
    // children of its own here.
    ParentPersonalDataDTO personal(parent, first);
    EXPECT_EQ(personal.secondaryLanguage.languageId, 2);
    ASSERT_EQ(personal.childs.size(), 1u);
    EXPECT_EQ(personal.childs[0].name, "Omar");

    // The last two arguments are the quantity and the item id, in that order, so 3 and -1 must not
    // be swapped. The catalogue entry is built without a consumable flag, which then stays false.
    ZukaItem item(ZukaItemCatalog("d", 1, ZukaItemType("food", 2), 8, 3, "apple", 2.5f, 3), 3, -1);
    EXPECT_EQ(item.itemId, -1);
    EXPECT_EQ(item.quantity, 3);
    EXPECT_FALSE(item.itemCatalog.consumable);
}

TEST(Records, PetNeedsNeverDropBelowZero) {
    struct Case {
        float start;
        float by;
        float end;
    } cases[] = {
        {3.0f, 5.0f, 0.0f},
        {0.0f, 1.0f, 0.0f},
        {10.0f, 1.0f, 9.0f},
        {0.5f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ZukaPet pet;
        pet.play = c.start;
        pet.ConsumePlay(c.by);
        EXPECT_FLOAT_EQ(pet.play, c.end) << c.start << " - " << c.by;
    }
    // The three needs start at 0, 1 and 2. Called without an amount, each method takes 1, so they
    // end at 0, 0 and 1: one is already empty, one just reaches zero and one stays above it.
    ZukaPet pet(true, 1, ZukaPetType("pet_cat_1", 2), 0.0f, 1.0f, 2.0f, {});
    pet.ConsumeFood();
    pet.ConsumePlay();
    // Energy is stored in the sleep field, so this call lowers that value.
    pet.ConsumeEnergy();
    EXPECT_FLOAT_EQ(pet.hungry, 0.0f);
    EXPECT_FLOAT_EQ(pet.play, 0.0f);
    EXPECT_FLOAT_EQ(pet.sleep, 1.0f);
}

}  // namespace
}  // namespace vandoria
