/*
 * Converts the cloud payload between its fields and the text that the social layer carries.
 * Writing goes from fields to dictionary to JSON to Base64, and reading takes the same steps
 * backwards. Failures on either side are logged rather than thrown for text that cannot be decoded
 * or a payload that cannot be written.
 */
#include "services/saving/CloudSaveData.h"

#include <exception>

#include "engine/Log.h"
#include "rules/save/Base64.h"
#include "rules/save/DictionaryJson.h"
#include "services/saving/DictionaryExtensions.h"

namespace services {

namespace {

namespace DE = DictionaryExtensions;

// C++ exceptions carry no stack trace; the line says so instead of leaving a gap.
constexpr const char* NO_STACK_TRACE = "unavailable";

void LogException(const std::string& prefix, const std::string& message) {
    engine::Log::Error(prefix + message + ". Stacktrace: " + NO_STACK_TRACE);
}

}  // namespace

// The defaults here must equal those in LoadFromDictionary, because a field at its default is left
// out: Score 0 writes no entry, and the reader's own 0 brings it back. With all four fields at
// their defaults the object stays empty, which SaveToString answers with an empty text.
SaveDictionary CloudSaveData::SaveToDictionary() const {
    SaveDictionary data = SaveDictionary::object();
    DE::SetString(data, "SaveString", SaveString, "", true);
    DE::SetDouble(data, "Time", Time, 0, true);
    DE::SetInt(data, "Score", Score, 0, true);
    DE::SetInt(data, "MapsFinishedCount", MapsFinishedCount, 0, true);
    return data;
}

// Given a dictionary, this overwrites all four fields. A missing key resets its field to the
// default instead of keeping the earlier value.
void CloudSaveData::LoadFromDictionary(const SaveDictionary* data) {
    if (!data) return;
    SaveString = DE::GetString(data, "SaveString", "");
    Time = DE::GetDouble(data, "Time", 0);
    Score = DE::GetInt(data, "Score", 0);
    MapsFinishedCount = DE::GetInt(data, "MapsFinishedCount", 0);
}

std::string CloudSaveData::SaveToString() {
    engine::Log::Info("CloudSaveData. SaveToString");
    // Covers building the dictionary, writing the JSON and encoding it, so a standard exception
    // from any of these steps becomes a log line and an empty text.
    try {
        const SaveDictionary data = SaveToDictionary();
        if (data.empty()) {
            engine::Log::Info("Save data is null or empty");
            return {};
        }
        const std::string json = DictionaryJson::Write(data);
        if (json.empty()) {
            engine::Log::Error("Json is empty");
            return {};
        }
        // The JSON writer escapes everything outside ASCII, so the text is its own UTF-8.
        std::string text = Base64::Encode(json);
        engine::Log::Info("CloudSaveData. SaveToString. Finished");
        return text;
    } catch (const std::exception& e) {
        LogException("Save exception: ", e.what());
        return {};
    }
}

void CloudSaveData::LoadFromString(const std::string& base64SaveJson) {
    if (base64SaveJson.empty()) {
        engine::Log::Info("CloudSaveData. stringData is empty");
        return;
    }
    const std::optional<std::string> bytes = Base64::Decode(base64SaveJson);
    if (!bytes) {
        LogException("Load exception: ", "The input is not a valid Base-64 string");
        engine::Log::Info("Loading is failed. Saving will be skip. All next progress will be lost.");
        return;
    }
    if (bytes->empty()) {
        engine::Log::Info("bytesData is null");
        return;
    }
    const std::string& saveJson = *bytes;
    if (saveJson.empty()) {
        engine::Log::Info("saveJson is empty");
        return;
    }
    const std::optional<SaveDictionary> data = DictionaryJson::Read(saveJson);
    // The fields are assigned only past this test, so each earlier return leaves them untouched.
    // An empty object counts as no data, which matches SaveToString never sending one.
    if (data && data->is_object() && !data->empty()) {
        LoadFromDictionary(&*data);
        engine::Log::Info("CloudSaveData. LoadFromString. Finished");
    } else {
        engine::Log::Info("data is null");
    }
}

}  // namespace services
