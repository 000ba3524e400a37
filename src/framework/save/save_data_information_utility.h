#pragma once

#include <string>
#include <string_view>

#include "framework/bytes.h"

namespace QX_Framework {

/// The cipher of stored data, AES-128-CBC with PKCS #7 padding, and the Base64 in which it is kept.
///
/// A transformation that fails gives an empty result and a line in the developer log.
class SaveDataInfomationUtility {
public:
    /// Of the key and of the initialisation vector, in bytes.
    static constexpr std::size_t KeyLength = 16;

    static Bytes EncryptionFromString(std::string_view datas, std::string_view aesIv, std::string_view aesKey);
    static Bytes EncryptionFromByte(ByteView datas, std::string_view aesIv, std::string_view aesKey);
    static std::string DecryptorToString(ByteView datas, std::string_view aesIv, std::string_view aesKey);
    static Bytes DecryptorToByte(ByteView datas, std::string_view aesIv, std::string_view aesKey);

    static std::string ConvertToStringFromByte(ByteView scr);
    /// Takes only the standard alphabet, padded and without white space.
    static Bytes ConvertToByteFromString(std::string_view scr);
};

}  // namespace QX_Framework
