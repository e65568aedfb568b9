/*
 * Answers the account operations from a form and the DemoWorld alone, keeping no state of its own.
 * answer() picks the operation by name, checks the form's fields, then finds or adds a
 * PublisherAccount and joins the reply with ":". Registered accounts store a password hash; guest
 * and bound accounts store none, and passwordOf() works theirs out from the world's service key
 * each time. signsIn() relies on the same derivation, so the password told in a reply is the one
 * accepted later.
 */
#include "devserver/AccountService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace devserver {

namespace {

// The key is kept in the world as hex text, so 16 bytes become 32 characters.
constexpr size_t kKeyBytes = 16;
// Derived passwords: this many hex digits of the HMAC.
constexpr size_t kPasswordDigits = 12;

// The service's failure codes: 1 a parameter empty or malformed, 2 the
// name taken (or the channel registration failed), 9999 a system error.
std::string failure(int code)
{
    return "error:" + std::to_string(code);
}

// The first field of that name wins. A missing field reads as empty, which the checks in answer()
// refuse with code 1.
std::string field(const AccountService::Form& form, std::string_view name)
{
    for (const auto& [key, value] : form)
        if (key == name)
            return value;
    return {};
}

// A field never holds ":", the reply's separator.
bool fitsReply(std::string_view text)
{
    return !text.empty() && text.size() <= 256 && text.find(':') == std::string_view::npos;
}

// Two digits a byte, high half first: 0x2F gives "2f".
std::string hex(const unsigned char* bytes, size_t size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xF];
    }
    return out;
}

// A key of any length but 32 characters counts as not made yet and is replaced. Replacing it
// changes the password of each guest and bound account, so the key has to be kept with the world.
const std::string& serviceKey(DemoWorld& world)
{
    if (world.serviceKey.size() != 2 * kKeyBytes) {
        std::array<unsigned char, kKeyBytes> key {};
        if (RAND_bytes(key.data(), int(key.size())) != 1)
            std::abort(); // no randomness: nothing here could be trusted
        world.serviceKey = hex(key.data(), key.size());
    }
    return world.serviceKey;
}

// The password of a guest ("guest|" + device) or a bound account ("bound|" + channel).
std::string derivedPassword(DemoWorld& world, const std::string& seed)
{
    const std::string& key = serviceKey(world);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int size = 0;
    // The HMAC key is the 32 hex characters themselves, not the 16 bytes they spell; decoding them
    // first would change the derived passwords.
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(seed.data()),
        seed.size(), digest.data(), &size);
    // SHA-256 gives 32 bytes, so 64 digits, of which the first 12 are the password.
    return hex(digest.data(), size).substr(0, kPasswordDigits);
}

// The "guest|" and "bound|" prefixes keep a device id and a channel account with the same text
// from sharing a password. A registered account gets an empty result, as its password cannot be
// told again.
std::string passwordOf(DemoWorld& world, const PublisherAccount& account)
{
    if (!account.device.empty())
        return derivedPassword(world, "guest|" + account.device);
    if (!account.channel.empty())
        return derivedPassword(world, "bound|" + account.channel);
    return {};
}

// "guest0001", "third0001", ...: the first free name of that kind.
std::string freshName(DemoWorld& world, const char* kind)
{
    // Both kinds draw on one counter, so a first guest and a first bound account are guest0001 and
    // third0002. The loop is needed because a player may have registered such a name.
    char name[24];
    do
        std::snprintf(name, sizeof name, "%s%04d", kind, int(world.nextGuest++));
    while (world.publisher.count(name));
    return name;
}

} // namespace

bool AccountService::isAccountName(std::string_view name)
{
    if (name.size() < 6 || name.size() > 20)
        return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '.'
                || c == '-'))
            return false;
    return true;
}

// A stored hash decides when there is one; otherwise the password is derived anew and compared.
bool AccountService::signsIn(DemoWorld& world, std::string_view name, std::string_view password)
{
    auto found = world.publisher.find(std::string(name));
    // passwordOf() can return an empty string, which an empty password would equal, so empty is
    // refused first.
    if (found == world.publisher.end() || password.empty())
        return false;
    const PublisherAccount& account = found->second;
    if (!account.password.empty())
        return account.password.matches(password);
    const std::string derived = passwordOf(world, account);
    // CRYPTO_memcmp needs equal lengths, hence the size check before it; its running time does not
    // tell where the two differ.
    return derived.size() == password.size()
        && CRYPTO_memcmp(derived.data(), password.data(), derived.size()) == 0;
}

std::optional<std::string> AccountService::answer(
    DemoWorld& world, std::string_view operation, const Form& form)
{
    if (operation == "client.starts.php" || operation == "client.loading.php")
        return std::string("ok");

    if (operation == "client.quickreg.php") {
        const std::string device = field(form, "deviceudid");
        if (!fitsReply(device))
            return failure(1);
        // Looking the device up first makes the operation repeatable: the same device gets the
        // same name and password again.
        PublisherAccount* guest = world.publisherByDevice(device);
        if (!guest) {
            PublisherAccount fresh;
            fresh.name = freshName(world, "guest");
            fresh.device = device;
            // std::move is just a cast here, so fresh.name is still whole when it serves as the
            // key. The pointer stays good because a std::map does not relocate its elements.
            guest = &(world.publisher[fresh.name] = std::move(fresh));
        }
        // Field 1 "1": the device's guest account, with its password.
        return "ok:1:guest:" + guest->name + ":" + passwordOf(world, *guest);
    }

    if (operation == "client.userverify.php") {
        // This only looks; the name is not reserved, so client.reg.php has to check again.
        const std::string name = field(form, "username");
        if (!isAccountName(name))
            return failure(1);
        if (world.publisher.count(name))
            return failure(2);
        return std::string("ok");
    }

    if (operation == "client.reg.php") {
        const std::string name = field(form, "username");
        const std::string password = field(form, "password");
        if (!isAccountName(name) || !fitsReply(password))
            return failure(1);
        if (world.publisher.count(name))
            return failure(2);
        PublisherAccount account;
        account.name = name;
        account.password = PasswordHash::of(password);
        world.publisher[name] = std::move(account);
        return "ok:" + name;
    }

    if (operation == "client.thirdreg.php") {
        const std::string platform = field(form, "backinfo");
        const std::string channelAccount = field(form, "thirdaccount");
        // "|" joins the two parts, so the platform may not contain it: "a|b" with "c" and "a" with
        // "b|c" would otherwise both become "a|b|c" and share an account.
        if (!fitsReply(platform) || !fitsReply(channelAccount) || platform.find('|') != std::string::npos)
            return failure(1);
        const std::string channel = platform + "|" + channelAccount;
        PublisherAccount* bound = world.publisherByChannel(channel);
        if (!bound) {
            PublisherAccount fresh;
            fresh.name = freshName(world, "third");
            fresh.channel = channel;
            bound = &(world.publisher[fresh.name] = std::move(fresh));
        }
        return "ok:bound:" + bound->name + ":" + passwordOf(world, *bound);
    }
    // No value means an unknown operation, which a caller can tell from an "error:" reply.
    return std::nullopt;
}

} // namespace devserver
