/*
 * Encrypts and decrypts blobs through OpenSSL and converts them to and from Base64. The four
 * public cipher calls meet in one routine that runs in either direction; the string variants only
 * change how the data is viewed or returned. A failed cipher run or decoding ends in a helper that
 * logs a line and returns no bytes, so callers test for an empty result. Nothing is kept between
 * calls.
 */
#include "framework/save/save_data_information_utility.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "framework/log/debug_log_wrapper.h"

namespace QX_Framework {
namespace {

// The AES block in bytes, which is also the most that padding can add.
constexpr std::size_t BlockSize = 16;
// OpenSSL counts in int, and Base64 makes data a third longer.
constexpr std::size_t MaxLength = std::numeric_limits<int>::max() / 2;

enum class Direction { Decrypt, Encrypt };

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes Fail(std::string_view message) {
    DebugLogWapper::Log(message);
    return {};
}

// Runs the whole input through the cipher in one pass. Encrypting always adds 1 to 16 bytes of
// padding, so 20 bytes become 32, 16 also become 32, and empty input becomes one block. Decrypting
// fails in the final step if the input is not whole blocks or its padding does not fit.
Bytes Transform(Direction direction, ByteView input, std::string_view iv, std::string_view key) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter string would be read
    // past its end.
    if (key.size() != SaveDataInfomationUtility::KeyLength || iv.size() != SaveDataInfomationUtility::KeyLength) {
        return Fail("The key and the initialisation vector must be 16 bytes long");
    }
    if (input.size() > MaxLength) return Fail("The data is too long for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BlockSize);
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails, beginning with a null context. The final step
    // writes where the update left off: for 20 bytes to encrypt, the update writes 16 and the
    // final step the other 16.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(key).data(), AsBytes(iv).data(),
                          direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!done) {
        const char* reason = ERR_reason_error_string(ERR_peek_error());
        // An error left in the queue would be taken for its own by the next user of OpenSSL on this thread.
        ERR_clear_error();
        return Fail(reason ? reason : "The cipher failed");
    }
    output.resize(body + tail);
    return output;
}

// An equals sign does not pass, so the caller cuts the padding off first.
bool IsBase64(std::string_view digits) {
    // No branch and no early exit, so that the compiler checks many characters at once.
    std::uint8_t valid = 1;
    for (const std::uint8_t c : AsBytes(digits)) {
        // Setting bit 0x20 folds capitals onto small letters, and the unsigned subtraction lets
        // one comparison check both ends. 'Z' gives 25 and passes, '[' gives 26 and fails, and '@'
        // wraps round to 255 and fails.
        const bool letter = static_cast<std::uint8_t>((c | 0x20) - 'a') < 26;
        // In ASCII the slash stands directly before '0', so eleven values cover it and the ten
        // digits.
        const bool slashOrDigit = static_cast<std::uint8_t>(c - '/') < 11;
        valid &= letter | slashOrDigit | (c == '+');
    }
    return valid;
}

}  // namespace

Bytes SaveDataInfomationUtility::EncryptionFromString(std::string_view datas, std::string_view aesIv,
                                                      std::string_view aesKey) {
    return EncryptionFromByte(AsBytes(datas), aesIv, aesKey);
}

Bytes SaveDataInfomationUtility::EncryptionFromByte(ByteView datas, std::string_view aesIv, std::string_view aesKey) {
    return Transform(Direction::Encrypt, datas, aesIv, aesKey);
}

// A failure and an encrypted empty text both come back as an empty string; only the log line tells
// them apart.
std::string SaveDataInfomationUtility::DecryptorToString(ByteView datas, std::string_view aesIv,
                                                         std::string_view aesKey) {
    const Bytes plain = DecryptorToByte(datas, aesIv, aesKey);
    return {plain.begin(), plain.end()};
}

Bytes SaveDataInfomationUtility::DecryptorToByte(ByteView datas, std::string_view aesIv, std::string_view aesKey) {
    return Transform(Direction::Decrypt, datas, aesIv, aesKey);
}

std::string SaveDataInfomationUtility::ConvertToStringFromByte(ByteView scr) {
    if (scr.size() > MaxLength) return {};
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((scr.size() + 2) / 3 * 4, '\0');
    // The closing zero that OpenSSL appends lands on the string's own.
    EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), scr.data(), static_cast<int>(scr.size()));
    return text;
}

Bytes SaveDataInfomationUtility::ConvertToByteFromString(std::string_view scr) {
    if (scr.empty()) return {};
    // Counts two signs at most. A third stays among the digits and is refused there, as in "A===",
    // which leaves "A=".
    const std::size_t padding = scr.ends_with("==") ? 2 : scr.ends_with('=') ? 1 : 0;
    Bytes bytes(scr.size() / 4 * 3);
    // OpenSSL by itself skips white space and takes padding anywhere.
    if (scr.size() % 4 != 0 || scr.size() > MaxLength || !IsBase64(scr.substr(0, scr.size() - padding)) ||
        EVP_DecodeBlock(bytes.data(), AsBytes(scr).data(), static_cast<int>(scr.size())) < 0) {
        return Fail("The text is not Base64");
    }
    // OpenSSL decodes padding as zero bytes, which are cut off here: "TQ==" decodes to 3 bytes, of
    // which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace QX_Framework
