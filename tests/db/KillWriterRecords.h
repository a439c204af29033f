#pragma once
// The records the kill writer stores in each round, so that a reader can tell which round a
// stored record belongs to and whether it is whole.

#include <cstdint>
#include <string>
#include <vector>

namespace dbtest {

inline constexpr int kKillLevel = 5;
inline constexpr std::size_t kKillPictureSize = 20000; // spans several overflow pages

// The score of a round's game: one step fewer each round, so that every game is a new best.
inline constexpr int kKillFirstScore = 1000000;
inline int KillRoundScore(int pRound) {
    return kKillFirstScore - pRound;
}
inline int KillRoundOfScore(int pScore) {
    return kKillFirstScore - pScore;
}

inline std::string KillRoundSteps(int pRound) {
    std::string steps;
    for (int i = 0; i <= pRound % 40; ++i)
        steps += std::to_string(pRound % 4) + "," + std::to_string(i % 5) + ";";
    return steps;
}

inline std::vector<std::uint8_t> KillRoundPicture(int pRound) {
    std::vector<std::uint8_t> bytes(kKillPictureSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(pRound * 31 + i);
    return bytes;
}

} // namespace dbtest
