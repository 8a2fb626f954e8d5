// The shipped translation tables: every term in every language, the same placeholders everywhere, and
// every character drawable by the fonts the text renderer chains.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/Resources.h"
#include "services/localization/LocalizationAssets.h"

using namespace services;

namespace {

// The order matters: it is compared element by element with the order the loaded assets report.
// The other tests use it as the list of languages to walk.
const std::vector<std::string> LANGUAGES = {"en", "ru", "de", "es", "it", "zh"};

// The tables are loaded once for the whole suite and then only read, so the tests don't depend on
// the order they run in.
class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _assets = new LocalizationAssets();
        // `Load` fills the tables and returns the problems it met. They are kept so that one test
        // can report them while the others still examine what was loaded.
        _issues = new std::vector<TranslationIssue>(_assets->Load(engine::Resources(HEXFIT_SOURCE_DIR "/assets")));
    }
    static void TearDownTestSuite() {
        delete _assets;
        delete _issues;
        _assets = nullptr;
        _issues = nullptr;
    }
    static const TranslationTable& Table() { return _assets->Table(); }

    static inline LocalizationAssets* _assets = nullptr;
    static inline std::vector<TranslationIssue>* _issues = nullptr;
};

TEST_F(ShippedTables, LoadCleanlyInTheSelectorOrder) {
    // Each issue becomes its own non-fatal failure, so one run lists them together.
    for (const auto& issue : *_issues) ADD_FAILURE() << issue.ToString();
    EXPECT_EQ(_assets->Languages(), LANGUAGES);
}

TEST_F(ShippedTables, EveryTermHasATextInEveryLanguage) {
    // The union over the languages, not just the English terms, so a term that exists in a single
    // translation is reported as missing from the others.
    std::set<std::string> all;
    for (const auto& language : LANGUAGES)
        for (const auto& term : Table().Terms(language)) all.insert(term);
    // Without this floor an empty or barely loaded table would pass, because the loops below would
    // have little or nothing to check.
    ASSERT_GT(all.size(), 100u);
    for (const auto& language : LANGUAGES)
        for (const auto& term : all) {
            const auto text = Table().Find(language, term);
            EXPECT_TRUE(text && !text->empty()) << "'" << term << "' has no text in " << language;
        }
}

TEST_F(ShippedTables, TermsTheCodeAsksForExist) {
    // Terms looked up by a fixed key in code. Looking in English is enough here, since the
    // completeness test extends each term found in one language to the rest.
    std::vector<std::string> terms = {"Standard/AdIsNotLoaded",
                                      "Standard/AdNeedWatchToEnd",
                                      "Standard/PurchaseIsFailed",
                                      "Standard/NoInternetAvailable",
                                      "Standard/LongTimeNotification",
                                      "Menu/Success",
                                      "Menu/hint",
                                      "Menu/You reward:",
                                      "Menu2/with ad",
                                      "Menu/Beginner",
                                      "Menu/Advanced",
                                      "Menu/Master",
                                      "Menu/Expert",
                                      "Reward/x2Expa_Description",
                                      "Reward/x2Score_Description",
                                      "Reward/WinAgain_Description",
                                      "Reward/Expa_Description",
                                      "Reward/Score_Description",
                                      "Reward/Hints_Description",
                                      "Reward/x2Tokens_Description",
                                      "Offer/StarterPack"};
    // One term per language code, for example "Language/de"; a new entry in `LANGUAGES` therefore
    // needs its own term too.
    for (const auto& code : LANGUAGES) terms.push_back("Language/" + code);
    for (const auto& term : terms) EXPECT_TRUE(Table().Find("en", term)) << term;
}

// A translation that drops a placeholder loses a number; one that adds a placeholder the code does
// not fill makes the format call fail.
TEST_F(ShippedTables, TranslationsUseTheSamePlaceholdersAsEnglish) {
    // A multiset ignores order but counts repeats: "{0} of {1}" matches "{1}: {0}", while a text
    // that uses {0} twice doesn't match one that uses it once.
    auto placeholders = [](std::string_view text) {
        std::multiset<std::string> found;
        for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
            const size_t close = text.find('}', open);
            // An opening brace with no closing one ends the scan and adds nothing to the set, so
            // "{0" looks like a text without placeholders. The brace counts below catch that case.
            if (close == std::string_view::npos) break;
            found.insert(std::string(text.substr(open, close - open + 1)));
        }
        return found;
    };
    for (const auto& term : Table().Terms("en")) {
        // Dereferenced without a check because the term comes from the English list itself.
        const auto expected = placeholders(*Table().Find("en", term));
        for (const auto& language : LANGUAGES) {
            const auto text = Table().Find(language, term);
            if (!text) continue;  // reported by the completeness test
            EXPECT_EQ(placeholders(*text), expected) << term << " in " << language << ": " << *text;
            const auto open = std::count(text->begin(), text->end(), '{');
            const auto close = std::count(text->begin(), text->end(), '}');
            EXPECT_EQ(open, close) << term << " in " << language;
        }
    }
}

// The renderer draws each character with the first font of its chain that has it; a character that no
// font of a chain has comes out as an empty box.
TEST_F(ShippedTables, EveryCharacterIsInTheFontsOfEachTextStyle) {
    // SDL_ttf may already be running in this process, and then it isn't initialized a second time.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0) << TTF_GetError();
    const std::string dir = HEXFIT_BUILD_DIR "/assets/fonts/";
    // Lets `unique_ptr` close the fonts through SDL_ttf, also when a fatal check leaves the test
    // early.
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    std::map<std::string, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    for (const char* name : {"Comfortaa-Bold", "DejaVuSans", "DejaVuSans-Bold", "DroidSansFallbackFull"}) {
        fonts[name].reset(TTF_OpenFont((dir + name + ".ttf").c_str(), 16));
        ASSERT_TRUE(fonts[name]) << name << ": " << TTF_GetError();
    }
    // Each name here must be among the fonts opened above: indexing the map with another name
    // would insert a null font and hand it to SDL_ttf.
    const std::map<std::string, std::vector<std::string>> chains = {
        {"Display", {"Comfortaa-Bold", "DejaVuSans-Bold", "DroidSansFallbackFull"}},
        {"Body", {"DejaVuSans", "DroidSansFallbackFull"}},
        {"Bold", {"DejaVuSans-Bold", "DroidSansFallbackFull"}},
    };

    // Characters are collected first and looked up later, so one used in hundreds of texts is
    // tested once per style. `emplace` keeps the first term found, which is enough to locate it in
    // a failure message.
    std::map<char32_t, std::string> characters;  // character → a term that uses it
    for (const auto& language : LANGUAGES)
        for (const auto& term : Table().Terms(language)) {
            const std::string_view text = *Table().Find(language, term);
            for (size_t i = 0; i < text.size();) {
                const auto c = static_cast<unsigned char>(text[i]);
                // The lead byte gives the length of the UTF-8 sequence, and each further byte adds
                // six bits. For é, the bytes C3 A9: C3 is below E0, so the length is 2; C3 & 1F is
                // 3, shifted by six it is C0, and with the 29 from A9 that makes E9.
                const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
                for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
                i += length;
                // A line break is layout and not a drawn character, so the fonts needn't have a
                // glyph for it.
                if (cp != '\n') characters.emplace(cp, language + " " + term);
            }
        }
    for (const auto& [style, chain] : chains)
        for (const auto& [cp, where] : characters) {
            bool provided = false;
            // One font of the chain is enough; once the glyph is found the remaining fonts aren't
            // asked.
            for (const auto& name : chain) provided = provided || TTF_GlyphIsProvided32(fonts[name].get(), cp);
            EXPECT_TRUE(provided) << style << " has no glyph U+" << std::hex << static_cast<uint32_t>(cp) << " ("
                                  << where << ")";
        }
}

}  // namespace
