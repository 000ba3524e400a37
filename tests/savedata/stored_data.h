/*
 * Test fixture that reads and replaces what the application has stored, without using the
 * application's own cipher code. Decode and Encode hand the text to the openssl command with the
 * key pair of the test host, so a mistake shared by the application's reading and writing would
 * still show. The application is constructed unstarted, and the constructor then starts its stage.
 */
#pragma once

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/app.h"
#include "support/command.h"

namespace test {

/// The application's store as someone outside sees it, who has the cipher pair and the `openssl` command.
class StoredData : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    StoredData() { app.StartStage(); }

    // A key that is not in the store makes value() throw, which fails the test.
    std::string Decode(std::string_view key) { return Openssl("-d", store.Get(key).value()); }
    Json StoredJson() { return Json::parse(Decode("ConfigSaveData")); }
    std::string Encode(const std::string& plain) { return Openssl("-e", plain); }

    /// Puts that text in the place of the settings and starts again.
    void RestartOn(const std::string& text) {
        store.Set("ConfigSaveData", text);
        // The new text has to be flushed before the stage starts again and reads it.
        ASSERT_TRUE(store.Flush());
        app.StartStage();
    }

    static QX_Framework::Bytes Thumbnail(std::uint8_t value) {
        return QX_Framework::Bytes(QX_Application::StateSave::ThumbnailSize, value);
    }

    App app{{.start = false}};
    // Refers into app and so has to be declared after it.
    FailingStore& store = app.Host().store;

private:
    std::string Openssl(std::string_view mode, const std::string& input) {
        const auto file = app.Host().GetDataFolder() / "input";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the command reads it.
        std::ofstream(file, std::ios::binary) << input;
        const std::string pair = app.Host().GetDeviceSecret();
        // The first 16 bytes of the pair are the key and the last 16 the initial vector, both
        // passed as hexadecimal. The options -a -A put the Base64 text on a single line.
        const std::string command = fmt::format("openssl enc {} -aes-128-cbc -a -A -K {:02x} -iv {:02x} -in '{}'", mode,
                                                fmt::join(std::span(pair).first(16), ""),
                                                fmt::join(std::span(pair).last(16), ""), file.string());
        return OutputOf(command);
    }
};

}  // namespace test
