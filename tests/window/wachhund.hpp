#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace affe {

// Ends the run when one action does not come back within the limit (the run's, or the
// action's own): the window hangs, or a box stays open that nobody closes. It names the run
// (wer), the action and how to replay the run.
class Wachhund {
 public:
  Wachhund(std::chrono::seconds grenze, std::string wiederholung, std::string wer = "monkey")
      : grenze_(grenze),
        aktionsgrenze_(grenze),
        wiederholung_(std::move(wiederholung)),
        wer_(std::move(wer)),
        faden_([this] { wachen(); }) {}
  Wachhund(const Wachhund&) = delete;
  Wachhund& operator=(const Wachhund&) = delete;
  Wachhund(Wachhund&&) = delete;
  Wachhund& operator=(Wachhund&&) = delete;
  ~Wachhund() {
    {
      const std::scoped_lock sperre(m_);
      ende_ = true;
    }
    cv_.notify_one();
    faden_.join();
  }

  // An action begins; it may take the run's limit, or a limit of its own.
  void puls(std::uint64_t nummer, std::string aktion, std::optional<std::chrono::seconds> grenze = std::nullopt) {
    const std::scoped_lock sperre(m_);
    nummer_ = nummer;
    aktion_ = std::move(aktion);
    aktionsgrenze_ = grenze.value_or(grenze_);
    seit_ = std::chrono::steady_clock::now();
  }

 private:
  std::chrono::seconds grenze_;
  std::chrono::seconds aktionsgrenze_;  // the action's
  std::string wiederholung_;
  std::string wer_;
  std::mutex m_;
  std::condition_variable cv_;
  bool ende_ = false;
  std::uint64_t nummer_ = 0;
  std::string aktion_ = "showing the window";
  std::chrono::steady_clock::time_point seit_ = std::chrono::steady_clock::now();
  std::thread faden_;  // last: it starts at once and reads the members above

  void wachen() {
    std::unique_lock sperre(m_);
    while (!cv_.wait_for(sperre, std::chrono::seconds(1), [this] { return ende_; })) {
      if (std::chrono::steady_clock::now() - seit_ > aktionsgrenze_) {
        std::cerr << wer_ << ": FAILED: action " << nummer_ << " has not come back for " << aktionsgrenze_.count()
                  << " s: " << aktion_ << "\nreplay: " << wiederholung_ << std::endl;
        std::_Exit(3);
      }
    }
  }
};

}  // namespace affe
