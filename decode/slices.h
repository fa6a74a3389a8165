#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <future>
#include <vector>

// Calls `work(i)` once for every i below `count`, spread over up to `threads` threads in
// contiguous slices (the calling thread takes the first); returns when every call is done.
// The calls must only write what belongs to their own i.
inline void forEachInSlices(
    qsizetype count, int threads, const std::function<void(qsizetype)> &work)
{
    const qsizetype slices = std::clamp<qsizetype>(threads, 1, qMax<qsizetype>(count, 1));
    const auto slice = [&](qsizetype k) {
        for (qsizetype i = count * k / slices; i < count * (k + 1) / slices; ++i)
            work(i);
    };
    std::vector<std::future<void>> others;
    for (qsizetype k = 1; k < slices; ++k)
        others.push_back(std::async(std::launch::async, slice, k));
    slice(0);
    for (std::future<void> &other : others)
        other.get();
}
