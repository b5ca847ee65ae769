#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/record/StoredJson.h"

/// Turns a record into a stored text and back: its JSON, encrypted with AES-256 in ECB mode with PKCS#7 padding under
/// a 32-byte key, in Base64 without line breaks, as one stored setting. The format has no header, version or checksum,
/// so that saves made long ago still read; the padding and the JSON are the only test that a text is whole.
///
/// Reading never changes what is stored, and never logs the decrypted text.
class DataStorageHelper {
public:
    /// Encrypts the UTF-8 bytes of `input`. The key must be 32 bytes (a Fault otherwise), so nothing unreadable is
    /// ever stored.
    static std::string ConductEncryption(std::string_view input, std::string_view keyValue);
    /// Nothing when the bytes are not a whole number of blocks or the padding does not check out.
    static std::optional<std::string> ConductDecrypt(std::string_view encrypt, std::string_view keyValue);

    static std::string toBase64(std::string_view bytes);
    /// Nothing unless the text is standard Base64 with its padding.
    static std::optional<std::string> fromBase64(std::string_view text);

    template <class Record>
    static std::string EncryptionData(std::string_view secretKey, const Record& obj) {
        return toBase64(ConductEncryption(StoredJson::toJson(obj), secretKey));
    }

    /// Stores a record, or a text that is already encrypted, and flushes. False when the flush failed: the change is
    /// then kept in memory for the next flush, and the file keeps what it had.
    template <class Record>
    static bool SaveData(const std::string& storageKey, std::string_view secretKey, const Record& obj) {
        return SaveData(storageKey, EncryptionData(secretKey, obj));
    }
    static bool SaveData(const std::string& storageKey, std::string data);

    /// Nothing, with the reason in the log, when the text does not decode to a JSON object.
    template <class Record>
    static std::unique_ptr<Record> DecryptData(std::string_view dataSource, std::string_view secretKey) {
        const std::optional<std::string> json = decryptToJson(dataSource, secretKey);
        if (!json) return nullptr;
        auto record = StoredJson::fromJson<Record>(*json);
        if (!record) logFailure("the decrypted text is no JSON object");
        return record;
    }

    /// Nothing, silently, when the setting is absent or empty.
    template <class Record>
    static std::unique_ptr<Record> ReadData(const std::string& storageKey, std::string_view secretKey) {
        const std::string stored = storedText(storageKey);
        if (stored.empty()) return nullptr;
        return DecryptData<Record>(stored, secretKey);
    }

    static std::string storedText(const std::string& storageKey);
    /// Copies a stored text that could not be read to the first free setting of its key plus ".unreadable" (then
    /// ".unreadable2", ...), unless one already holds it, says so on standard error and flushes: a wrong key or a
    /// damaged file must never cost a player the save that is about to be replaced.
    static void keepUnreadable(const std::string& storageKey);

private:
    static std::optional<std::string> decryptToJson(std::string_view dataSource, std::string_view secretKey);
    static void logFailure(std::string_view reason);
};
