/*
 * Checks the HTTP client against scripted answers, so that the tests need no network.
 * HttpResponder decides what an address does: answer, answer late, fail or hang. A request started
 * with Get or the fixture's Start stays pending until a frame delivers its one response, its
 * time-out passes or it is cancelled. Delays and time-outs follow the engine's real clock at 60
 * frames per second, which lets the tests expect exact frame counts. Local file addresses are
 * really read, so there the tests only set an upper limit.
 */
#include <optional>

#include "platform/services/DeviceProfile.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpResponder.h"
#include "platform/services/ServiceTestSupport.h"

namespace eng::test {
namespace {

class HttpClientTest : public ServiceTest {
  protected:
    // Starts a GET that stores its one response and the frame it arrived on.
    HttpClient::Id Start(const std::string& url, double timeout = 0) {
        // The response is copied into last, so the tests can look at it after the callback has
        // ended. The counter shows a second delivery, which last alone would hide.
        return HttpClient::Get(
            url,
            [this](const HttpResponse& r) {
                responses++;
                last = r;
                frame = Time::frameCount();
            },
            timeout);
    }
    int responses = 0;
    std::optional<HttpResponse> last;
    int64_t frame = -1;
};

TEST_F(HttpClientTest, ScriptedAnswerArrivesOnALaterFrameAndIsRecorded) {
    HttpResponder::Ok("https://probe.test/", 200, "hello");
    Start("https://probe.test/", 5);
    // Pumping in the frame of the call must not deliver.
    Services::Pump();
    MainThread::Pump();
    EXPECT_EQ(responses, 0);

    Frame();
    ASSERT_EQ(responses, 1);
    // The request was made in frame 0, so its answer belongs to the very next frame.
    EXPECT_EQ(frame, 1);
    EXPECT_TRUE(last->ok());
    EXPECT_EQ(last->status, 200);
    EXPECT_EQ(last->body, "hello");
    ASSERT_EQ(HttpClient::Calls().size(), 1u);
    EXPECT_EQ(HttpClient::Calls()[0].url, "https://probe.test/");
    EXPECT_EQ(HttpClient::Calls()[0].timeout, 5);
    // More frames show that the response is not repeated and the request is no longer pending.
    Frames(10);
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

TEST_F(HttpClientTest, OutcomesOfScriptedAnswers) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> script;
        HttpResult result;
        long status;
        bool errorText;
    };
    // A server that answers with an error keeps its status and counts as ProtocolError. Without an
    // answer the status is 0 and the result is ConnectionError. Only the first case may leave the
    // error text empty.
    const std::vector<Case> cases = {
        {"ok", [](const std::string& u) { HttpResponder::Ok(u, 204, ""); }, HttpResult::Success,
         204, false},
        {"http error", [](const std::string& u) { HttpResponder::Ok(u, 404, "missing"); },
         HttpResult::ProtocolError, 404, true},
        {"server error", [](const std::string& u) { HttpResponder::Ok(u, 503, ""); },
         HttpResult::ProtocolError, 503, true},
        {"connection", [](const std::string& u) { HttpResponder::Fail(u, "refused"); },
         HttpResult::ConnectionError, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is part of the address, so each round has its own script and cannot match
        // an earlier one.
        const std::string url = std::string("http://host.test/") + c.name;
        c.script(url);
        responses = 0;
        Start(url);
        Frame();
        ASSERT_EQ(responses, 1);
        EXPECT_EQ(last->result, c.result);
        EXPECT_EQ(last->status, c.status);
        EXPECT_EQ(!last->error.empty(), c.errorText);
        EXPECT_EQ(last->ok(), c.result == HttpResult::Success);
    }
}

TEST_F(HttpClientTest, SlowAnswerWaitsForRealSeconds) {
    HttpResponder::Slow("https://slow.test/", 2.0, 200, "late");
    Start("https://slow.test/");
    const int frames = RunUntil([&] { return responses > 0; });
    EXPECT_EQ(frames, 120);  // 2 s at 60 frames per second
    EXPECT_TRUE(last->ok());
    EXPECT_EQ(last->body, "late");
}

TEST_F(HttpClientTest, TimeOutIsKeptOnTheEngineRealClock) {
    HttpResponder::Hang("https://hang.test/");
    Start("https://hang.test/", 5);
    const int frames = RunUntil([&] { return responses > 0; }, 1000);
    // 5 seconds at 60 frames each.
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(last->result, HttpResult::ConnectionError);
    EXPECT_TRUE(last->timedOut);
    EXPECT_EQ(last->error, "Request timeout");

    // A jump of the real clock without frames counts too: one frame then suffices.
    responses = 0;
    Start("https://hang.test/", 30);
    // This frame runs before the jump, so the request is already waiting when the clock moves 30
    // seconds and reaches its time-out.
    Frame();
    Time::AdvanceReal(30);
    Frame();
    EXPECT_EQ(responses, 1);
    EXPECT_TRUE(last->timedOut);

    // A slow answer that comes after the time-out is a time-out.
    responses = 0;
    HttpResponder::Slow("https://slow.test/", 3, 200, "late");
    Start("https://slow.test/", 1);
    // The time-out after 1 second comes at frame 60, while the answer is due at frame 180. The 300
    // frames that follow pass that point and must not deliver it.
    EXPECT_EQ(RunUntil([&] { return responses > 0; }), 60);
    EXPECT_TRUE(last->timedOut);
    Frames(300);
    EXPECT_EQ(responses, 1);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    HttpResponder::Hang("https://hang.test/");
    HttpResponder::Ok("https://ok.test/", 200, "x");
    // Its time-out would fall at frame 60, within the 200 frames stepped below, so cancelling has
    // to silence the time-out as well as the answer.
    const auto hanging = Start("https://hang.test/", 1);
    const auto answered = Start("https://ok.test/");  // answer already known, not yet delivered
    EXPECT_TRUE(HttpClient::Cancel(hanging));
    EXPECT_TRUE(HttpClient::Cancel(answered));
    // Cancel reports whether it removed a pending request, so a second try returns false.
    EXPECT_FALSE(HttpClient::Cancel(answered));
    Frames(200);
    EXPECT_EQ(responses, 0);
    EXPECT_FALSE(HttpClient::Pending(hanging));
}

TEST_F(HttpClientTest, CallbackMayCancelOrStartRequests) {
    HttpResponder::Ok("https://a.test/", 200, "a");
    HttpResponder::Ok("https://b.test/", 200, "b");
    // The first callback reads this by reference. It is assigned only after both calls to Get,
    // which works because Get does not call back before it returns.
    HttpClient::Id second = 0;
    std::vector<std::string> seen;
    HttpClient::Get("https://a.test/", [&](const HttpResponse& r) {
        seen.push_back(r.body);
        // Both answers are due in the same frame and the first request is served first, so the
        // second has to be checked again before its turn. Otherwise "b" would still appear.
        HttpClient::Cancel(second);  // due in this same poll
        HttpClient::Get("https://a.test/",
                        [&](const HttpResponse& again) { seen.push_back("again " + again.body); });
    });
    second =
        HttpClient::Get("https://b.test/", [&](const HttpResponse& r) { seen.push_back(r.body); });
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    // The request started inside the callback is delivered one frame later, although its answer
    // was already known. A callback that starts a new request therefore cannot keep a single poll
    // running without end.
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "again a"}));
}

TEST_F(HttpClientTest, FileUrlsAreReadThroughCurl) {
    const std::string path = Root() + "/server/config one.json";
    WriteText(path, R"({"k":"v"})");
    // The address writes the space as %20, and it must be decoded to find the file.
    Start("file://" + Root() + "/server/config%20one.json");
    // The read takes real time, so the test waits up to 100 frames instead of expecting an exact
    // number.
    ASSERT_GT(RunUntil([&] { return responses > 0; }, 100), 0);
    EXPECT_TRUE(last->ok()) << last->error;
    EXPECT_EQ(last->body, R"({"k":"v"})");
    EXPECT_GE(frame, 1);

    responses = 0;
    Start("file://" + Root() + "/server/missing.json");
    ASSERT_GT(RunUntil([&] { return responses > 0; }, 100), 0);
    // A missing local file is reported like a server that cannot be reached, with an error text.
    EXPECT_EQ(last->result, HttpResult::ConnectionError);
    EXPECT_FALSE(last->error.empty());
}

TEST_F(HttpClientTest, NothingReachesTheNetwork) {
    // Offline: even a scripted server is out of reach; local files still read.
    HttpResponder::Ok("https://probe.test/", 200, "x");
    // Being offline wins over the script: the prepared answer with status 200 must not be
    // delivered.
    DeviceProfile::SetOnline(false);
    EXPECT_FALSE(HttpClient::NetworkReachable());
    Start("https://probe.test/");
    Frame();
    ASSERT_EQ(responses, 1);
    EXPECT_EQ(last->result, HttpResult::ConnectionError);

    WriteText(Root() + "/local.txt", "local");
    responses = 0;
    Start("file://" + Root() + "/local.txt");
    ASSERT_GT(RunUntil([&] { return responses > 0; }, 100), 0);
    EXPECT_TRUE(last->ok());

    // Online and headless, an unscripted address answers without a socket,
    // also when window mode is on in tests; other schemes are refused.
    DeviceProfile::SetOnline(true);
    Services::SetWindowMode(true);
    responses = 0;
    Start("https://example.invalid/");
    Frame();
    ASSERT_EQ(responses, 1);
    EXPECT_TRUE(last->ok());
    // An address without a script gets status 200 and an empty body.
    EXPECT_EQ(last->status, 200);
    EXPECT_EQ(last->body, "");
    // A refused scheme is reported through the callback after a frame like other failures, so
    // callers need only one path for errors.
    for (const char* url : {"ftp://example.invalid/x", "no-scheme", "javascript:x"}) {
        SCOPED_TRACE(url);
        responses = 0;
        Start(url);
        Frame();
        ASSERT_EQ(responses, 1);
        EXPECT_EQ(last->result, HttpResult::ConnectionError);
    }
}

}  // namespace
}  // namespace eng::test
