/*
 * Turns records into encrypted text and back, and stores that text in Settings. Writing goes
 * through ConductEncryption and toBase64 to SaveData; reading goes through storedText to
 * decryptToJson, which undoes the two steps in reverse. Bad stored data comes back as nullopt, so
 * the caller can go on, while a wrong key length or a failing cipher setup stops through fail.
 * keepUnreadable copies a text that could not be read to a key of its own.
 */
#include "game/record/DataStorageHelper.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/record/SaveKeys.h"

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr int blockBytes = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// A fresh cipher for one call, so that nothing carries over between records.
CipherContext cipher(std::string_view key, bool encrypt) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes for AES-256, so a shorter key
    // would be read past its end.
    if (key.size() != SaveKeys::keyBytes) fail("a save key must be {} bytes, not {}", SaveKeys::keyBytes, key.size());
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The bool becomes OpenSSL's direction flag: 1 encrypts, 0 decrypts. ECB takes no
    // initialisation vector, hence the null after the key.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, bytesOf(key), nullptr, encrypt) != 1) {
        fail("the cipher could not be set up");
    }
    return context;
}

}  // namespace

std::string DataStorageHelper::ConductEncryption(std::string_view input, std::string_view keyValue) {
    const CipherContext context = cipher(keyValue, true);
    // Padding adds between 1 and 16 bytes, so one extra block is always enough: 20 bytes become
    // 32, and 16 bytes also become 32.
    std::string out(input.size() + blockBytes, '\0');
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), data, &written, bytesOf(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), data + written, &last) != 1) {
        fail("a record could not be encrypted");
    }
    // Update writes the whole blocks and Final the padded last one, so the real length is the sum
    // of both.
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

std::optional<std::string> DataStorageHelper::ConductDecrypt(std::string_view encrypt, std::string_view keyValue) {
    // Padded output has at least one block and consists of whole blocks, so any other length
    // cannot have come from ConductEncryption.
    if (encrypt.empty() || encrypt.size() % blockBytes != 0) return std::nullopt;
    const CipherContext context = cipher(keyValue, false);
    // OpenSSL asks for room for one block beyond the input when decrypting with padding, although
    // the result is shorter.
    std::string out(encrypt.size() + blockBytes, '\0');
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), data, &written, bytesOf(encrypt), static_cast<int>(encrypt.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), data + written, &last) != 1) {
        // Final fails when the padding does not check out, as with damaged text or another key.
        // That is a matter of the data, so it is returned and not raised.
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

std::string DataStorageHelper::toBase64(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 letters, and EVP_EncodeBlock adds a closing zero byte.
    // For 5 bytes that is 4 * 2 + 1 = 9, cut to 8 below.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<std::string> DataStorageHelper::fromBase64(std::string_view text) {
    // EVP_DecodeBlock skips blanks and ignores the padding, so the form is checked here first.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    const auto isLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    // The double sign is tested first, because a text that ends with two also ends with one.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Only the tail may hold padding signs. The length is at least 4 here, so the subtraction
    // cannot wrap around.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!isLetter(text[i])) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(text), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: 8 characters ending in one padding sign decode
    // to 6, and taking 1 off leaves the true 5.
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

bool DataStorageHelper::SaveData(const std::string& storageKey, std::string data) {
    Settings::setString(storageKey, std::move(data));
    // The result is that of the flush, so true is given only once the settings have been written
    // out.
    return Settings::flush();
}

std::string DataStorageHelper::storedText(const std::string& storageKey) {
    return Settings::getString(storageKey);
}

std::optional<std::string> DataStorageHelper::decryptToJson(std::string_view dataSource, std::string_view secretKey) {
    const std::optional<std::string> bytes = fromBase64(dataSource);
    if (!bytes) {
        logFailure("the text is not Base64");
        return std::nullopt;
    }
    // The decrypted text is handed on as it is; whether it parses as JSON is for the caller to
    // find out.
    std::optional<std::string> json = ConductDecrypt(*bytes, secretKey);
    if (!json) logFailure("the text does not decrypt under its key");
    return json;
}

void DataStorageHelper::logFailure(std::string_view reason) {
    Log::error("a stored record could not be read: {}", reason);
}

void DataStorageHelper::keepUnreadable(const std::string& storageKey) {
    const std::string text = storedText(storageKey);
    if (text.empty()) return;
    // Looks for the first free name: ".unreadable", then ".unreadable2", ".unreadable3" and so on.
    // Earlier copies are never overwritten.
    for (int copy = 1;; ++copy) {
        const std::string copyKey = storageKey + ".unreadable" + (copy == 1 ? std::string() : std::to_string(copy));
        if (Settings::has(copyKey)) {
            // The same text is already kept, so meeting it again at every start does not pile up
            // copies.
            if (Settings::getString(copyKey) == text) return;
            continue;
        }
        Settings::setString(copyKey, text);
        Settings::flush();
        Log::report("the stored \"{}\" could not be read and is kept as \"{}\"; this game starts it anew", storageKey,
                    copyKey);
        return;
    }
}
