#pragma once
#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

// A fixed ring of samples between exactly one writing thread and one reading thread, without
// a lock: each side owns one index and publishes it with release, reads the other's with
// acquire. A full ring drops what the writer offers beyond it (never what was queued).
class SampleRing {
public:
    explicit SampleRing(size_t capacity) : size_(capacity + 1), data_(std::make_unique<float[]>(capacity + 1)) {}

    // Writer side: queues up to n samples; returns how many fitted.
    size_t Push(const float* in, size_t n) {
        const size_t w = write_.load(std::memory_order_relaxed);
        const size_t r = read_.load(std::memory_order_acquire);
        const size_t room = (r + size_ - w - 1) % size_;
        const size_t count = n < room ? n : room;
        for (size_t i = 0; i < count; ++i) data_[(w + i) % size_] = in[i];
        write_.store((w + count) % size_, std::memory_order_release);
        return count;
    }
    // Reader side: takes up to n samples into `out`; returns how many.
    size_t Pop(float* out, size_t n) {
        const size_t r = read_.load(std::memory_order_relaxed);
        const size_t w = write_.load(std::memory_order_acquire);
        const size_t ready = (w + size_ - r) % size_;
        const size_t count = n < ready ? n : ready;
        for (size_t i = 0; i < count; ++i) out[i] = data_[(r + i) % size_];
        read_.store((r + count) % size_, std::memory_order_release);
        return count;
    }
    size_t capacity() const { return size_ - 1; }

private:
    const size_t size_;
    std::unique_ptr<float[]> data_;
    std::atomic<size_t> write_{0};
    std::atomic<size_t> read_{0};
};

}  // namespace engine
