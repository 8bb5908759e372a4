#pragma once

namespace vandoria {

// Holds a flag true for its lifetime and clears it however the scope ends, also when the
// routine that owns it is stopped.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace vandoria
