#pragma once
// An HTTP GET owned by a routine: cancelled when the routine ends before the
// answer (stopped, or its object destroyed), so no answer arrives for a
// request nobody waits for.
#include <memory>
#include <string>

#include "platform/services/HttpClient.h"

namespace VelaToolKit {

class PendingRequest {
  public:
    struct Answer {
        bool done = false;
        bool ok = false;
    };

    PendingRequest(const std::string& url, double timeoutSeconds)
        : answer_(std::make_shared<Answer>()) {
        auto answer = answer_;
        id_ = eng::HttpClient::Get(
            url,
            [answer](const eng::HttpResponse& resp) {
                answer->done = true;
                answer->ok = resp.ok();
            },
            timeoutSeconds);
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest() {
        if (!answer_->done) eng::HttpClient::Cancel(id_);
    }

    bool done() const { return answer_->done; }
    bool ok() const { return answer_->ok; }
    // Lives as long as this request. Waits capture it as a plain pointer:
    // an owning capture inside a co_await operand is not destroyed reliably
    // by g++ 12.
    const std::shared_ptr<Answer>& answer() const { return answer_; }

  private:
    std::shared_ptr<Answer> answer_;
    eng::HttpClient::Id id_ = 0;
};

}  // namespace VelaToolKit
