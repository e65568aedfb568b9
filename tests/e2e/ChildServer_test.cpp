// The devserver program as the run command starts it: a child process on a
// free port, serving the resources folder, the account service stub and the
// gateway, and writing its record file.
#include "harness/GatewayClient.h"
#include "harness/StandInServer.h"

#include "platform/net/HttpLoader.h"
#include "shell/gateway/AMFCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdlib.h>

using platform::Value;
using platform::net::HttpRequest;
using platform::net::HttpResult;

namespace {

// GoogleTest builds a new fixture for each test, so each one talks to a server process of its own.
class ChildServerE2E : public ::testing::Test {
protected:
    e2e::ChildServer m_server {
        {"--scenario", e2e::demoScenarioPath(), "--resources", e2e::sourcePath("resources")}};

    // One after another, in order: the account service keeps state between them.
    std::vector<HttpResult> load(e2e::GatewayClient& client, std::vector<HttpRequest> requests)
    {
        std::vector<HttpResult> results;
        for (auto& request : requests) {
            bool done = false;
            // The callback writes to locals of this function, so the wait below must see it finish
            // before `done` goes out of scope and the next request starts.
            client.loader().load(std::move(request), [&](const HttpResult& result) {
                results.push_back(result);
                done = true;
            });
            // A request that never finishes is reported but does not end the loop; the list then
            // comes back short, which is why the tests assert its size before they index it.
            EXPECT_TRUE(client.runUntil([&] { return done; }));
        }
        return results;
    }
};

TEST_F(ChildServerE2E, ServesResourcesIgnoringTheCacheBusterAndNothingOutsideThem)
{
    ASSERT_TRUE(m_server.running());
    e2e::GatewayClient client(m_server.url("/gateway"));
    // In a URL %2e is an escaped dot and %2f an escaped slash, so the third and fourth paths both
    // name a file one level above the served folder. What follows the question mark in the first
    // two must not change which file is found.
    const auto results = load(client,
        {
            HttpRequest::get(m_server.url("/GameConfig.xml?=0.4417")),
            HttpRequest::get(m_server.url("/picXml.xml?=731")),
            HttpRequest::get(m_server.url("/%2e%2e/CMakeLists.txt")),
            HttpRequest::get(m_server.url("/..%2fCMakeLists.txt")),
            HttpRequest::get(m_server.url("/no-such-file.xml")),
        });
    ASSERT_EQ(results.size(), 5u);
    EXPECT_TRUE(results[0].ok()) << results[0].describe();
    EXPECT_NE(results[0].body.find("<Config>"), std::string::npos);
    EXPECT_TRUE(results[1].ok()) << results[1].describe();
    // Paths that lead outside get the same 404 as a file that does not exist.
    for (size_t i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].status, 404);
    }
}

TEST_F(ChildServerE2E, AnswersTheAccountServiceWithColonJoinedFields)
{
    ASSERT_TRUE(m_server.running());
    e2e::GatewayClient client(m_server.url("/gateway"));
    auto post = [&](const char* operation, std::vector<std::pair<std::string, std::string>> fields) {
        // The fields common to all operations go in front of the operation's own.
        fields.insert(fields.begin(),
            {{"timestamp", "1767139200"}, {"ip", "127.0.0.1"}, {"gameid", "1001"}, {"f", ""}});
        return HttpRequest::postForm(m_server.url(std::string("/account/") + operation), std::move(fields));
    };
    // The order matters: the same name is asked about before and after it is registered, so the
    // first answer is "ok" and the third "error:2". The empty name gets an error of its own,
    // "error:1".
    const auto results = load(client,
        {
            post("client.userverify.php", {{"username", "player03"}}),
            post("client.reg.php", {{"username", "player03"}, {"password", "secret3"}}),
            post("client.userverify.php", {{"username", "player03"}}),
            post("client.userverify.php", {{"username", ""}}),
            post("client.starts.php", {{"device", "android"}, {"appversion", "1.0.2"}}),
        });
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].body, "ok");
    EXPECT_EQ(results[1].body, "ok:player03");
    EXPECT_EQ(results[2].body, "error:2");
    EXPECT_EQ(results[3].body, "error:1");
    EXPECT_EQ(results[4].body, "ok");
}

TEST_F(ChildServerE2E, RecordsEveryRequestAsAJsonLineWithoutSecrets)
{
    ASSERT_TRUE(m_server.running());
    e2e::GatewayClient client(m_server.url("/gateway"));
    Value body = Value::object();
    body.set("username", "player04");
    body.set("password", "secret4");
    body.set("repassword", "secret4");
    auto call = client.call(shell::AMFCollection::RegisterId, body);
    // The outcome is filled in while the client runs, so it is read after this.
    ASSERT_TRUE(client.settle());
    ASSERT_EQ(call->kind, e2e::CallOutcome::Kind::Result);
    EXPECT_EQ(call->reply["result"].toInt32(), 1);

    const auto records = m_server.records();
    // One call was made, so exactly one line is expected.
    ASSERT_EQ(records.size(), 1u);
    const Value& line = records[0];
    EXPECT_EQ(line["path"].toString(), "/gateway");
    EXPECT_EQ(line["processCode"].toInt32(), 255);
    EXPECT_EQ(line["target"].toString(), "mainProcess.mainProcessMsg");
    EXPECT_TRUE(line["time"].isNumber());
    EXPECT_EQ(line["envelope"]["body"]["username"].toString(), "player04");
    // Both password fields are masked in the record, while the user name above stays readable.
    EXPECT_EQ(line["envelope"]["body"]["password"].toString(), "***");
    EXPECT_EQ(line["envelope"]["body"]["repassword"].toString(), "***");
    // Comes last, because the server is gone afterwards.
    EXPECT_EQ(m_server.stop(), 0) << "SIGTERM ends the server cleanly";
}

// The run command's --world FILE: what one run of the program made is there
// in the next; --fresh-world starts over.
TEST(ChildServerWorldE2E, AClubMadeInOneRunIsThereAfterARestartAndGoneWithAFreshWorld)
{
    // A writable array, because mkdtemp replaces the X characters in place; from then on it holds
    // the name of the new directory, used for the world file and for the removal at the end.
    char pattern[] = "/tmp/tovalo-world-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    const std::string world = std::string(pattern) + "/world.json";
    // Each run gets the same world path, so the file is all that links one process to the next.
    // Each pointer ends with its block, before the next server is started.
    auto run = [&](bool fresh) {
        std::vector<std::string> arguments = {"--scenario", e2e::demoScenarioPath(), "--world", world};
        if (fresh)
            arguments.push_back("--fresh-world");
        return std::make_unique<e2e::ChildServer>(std::move(arguments));
    };
    auto signIn = [](e2e::ChildServer& server) {
        e2e::GatewayClient client(server.url("/gateway"));
        Value body = Value::object();
        body.set("username", "player05");
        body.set("password", "secret5");
        auto call = client.call(shell::AMFCollection::LoginIn, body);
        EXPECT_TRUE(client.settle());
        // Returned by value, since the client ends with this function.
        return call->reply;
    };
    {
        auto first = run(false);
        ASSERT_TRUE(first->running());
        e2e::GatewayClient client(first->url("/gateway"));
        Value account = Value::object();
        account.set("username", "player05");
        account.set("password", "secret5");
        account.set("repassword", "secret5");
        auto registered = client.call(shell::AMFCollection::RegisterId, account);
        ASSERT_TRUE(client.settle());
        Value envelope = e2e::envelope(shell::AMFCollection::CreatTeam, Value::object());
        // The id comes from the reply to the registration, so that call has to be settled first.
        envelope.set("userUUID", registered->reply["body"]["uuid"]);
        envelope["body"].set("teamname", "广州");
        // The user id sits beside the body, not in it, so the whole envelope is sent instead of a
        // body alone.
        auto created = client.callEnvelope(envelope);
        ASSERT_TRUE(client.settle());
        EXPECT_EQ(created->reply["result"].toInt32(), 1);
    }
    {
        auto second = run(false);
        // Nothing is registered in this run: the account and the club can only come from the world
        // file.
        const Value reply = signIn(*second);
        EXPECT_EQ(reply["result"].toInt32(), 1) << "signed in, with the club";
        EXPECT_EQ(reply["name"].toString(), "广州");
    }
    {
        // The same world file is named again, so the different answer is due to the flag.
        auto fresh = run(true);
        EXPECT_EQ(signIn(*fresh)["result"].toInt32(), 3) << "a fresh world knows no player05";
    }
    std::filesystem::remove_all(pattern);
}

} // namespace
