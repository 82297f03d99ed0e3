/*
 * Cuts a piece's event trace down to the part that computes a given range of targets, and lists
 * the entries read or the calls made there. Everything rests on a statement's reads and calls
 * coming before its writes. Two small comparison helpers serve the tests that set one instance
 * against another.
 */
#include "linkage_blocks_support.h"

#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

namespace dependent_test {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

Events run_traced(zolmar5_test::Zolmar5Model& model, model_piece_t piece) {
    Events events;
    EXPECT_EQ(model.run_traced(piece, &events), 0);
    return events;
}

namespace {

/* Positions [begin, end) of the events that belong to targets lo .. hi. */
std::pair<size_t, size_t> span_of(const Events& events, int lo, int hi) {
    // The span starts after the last write below lo and ends with the last write in range, so the
    // reads leading to the first target are included. Without a write in range, end stays 0 and
    // the callers' loops do not run.
    size_t begin = 0, end = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.kind != Kind::Write) continue;
        if (e.index < lo) begin = i + 1;
        if (e.index >= lo && e.index <= hi) end = i + 1;
    }
    return {begin, end};
}

}  // namespace

std::set<int> sources_of(const Events& events, int lo, int hi) {
    std::pair<size_t, size_t> span = span_of(events, lo, hi);
    std::set<int> out;
    for (size_t i = span.first; i < span.second; ++i) {
        if (events[i].kind == Kind::Read) out.insert(events[i].index);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> calls_of(const Events& events, int lo, int hi) {
    std::pair<size_t, size_t> span = span_of(events, lo, hi);
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = span.first; i < span.second; ++i) {
        if (events[i].kind == Kind::Call) out.emplace_back(events[i].name, events[i].text);
    }
    return out;
}

bool same(double a, double b) {
    // NaNs match whatever their bits; otherwise even 0.0 and -0.0 differ.
    if (isnan(a) && isnan(b)) return true;
    return memcmp(&a, &b, sizeof a) == 0;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so it ends even if to contains from.
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
    return s;
}

}  // namespace dependent_test
