/*
 * Computes the checksums that guard index blocks, and edits the entries of a node in place. The
 * edits keep the entries contiguous and take along the number after the last key, since that
 * number tells a leaf from a branch.
 */
#include "dbase/IndexNode.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace zeb {
namespace {

constexpr std::size_t ChecksumAt = 4;

std::uint64_t Mix(std::uint64_t state, std::uint64_t word) {
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    return std::rotl((state ^ word) * GoldenRatio, 29);
}

std::uint32_t ChecksumWithoutSeal(IndexBlock& block, PageNumber page) {
    // Zeroed first, so that sealing and checking sum the same bytes.
    Store<std::uint32_t>(&block[ChecksumAt], 0);
    return Checksum({block.data(), block.size()}, page);
}

} // namespace

std::uint32_t Checksum(std::string_view bytes, std::uint32_t seed) {
    return Checksum(bytes, {}, seed);
}

std::uint32_t Checksum(std::string_view head, std::string_view tail, std::uint32_t seed) {
    // Four independent sums keep the processor's multiplier busy.
    std::uint64_t a = seed, b = 1, c = 2, d = 3;
    for (const std::string_view bytes : {head, tail}) {
        // A length that is no multiple of 32 would step past `end`.
        for (const char *at = bytes.data(), *end = at + bytes.size(); at != end; at += 32) {
            a = Mix(a, Load<std::uint64_t>(at));
            b = Mix(b, Load<std::uint64_t>(at + 8));
            c = Mix(c, Load<std::uint64_t>(at + 16));
            d = Mix(d, Load<std::uint64_t>(at + 24));
        }
    }
    const std::uint64_t sum = Mix(Mix(Mix(Mix(0, a), b), c), d);
    return static_cast<std::uint32_t>(sum ^ (sum >> 32));
}

void Seal(IndexBlock& block, PageNumber page) {
    Store<std::uint32_t>(&block[ChecksumAt], ChecksumWithoutSeal(block, page));
}

bool Unseal(IndexBlock& block, PageNumber page) {
    const auto sealed = Load<std::uint32_t>(&block[ChecksumAt]);
    return sealed == ChecksumWithoutSeal(block, page);
}

void CIndexNode::SetKey(std::size_t slot, std::string_view key) {
    char* const at = Entry(slot) + NumberLength;
    // With keys of 10 bytes an entry takes 16, so the key `AB` is followed by 12 zeros.
    std::fill(at + key.copy(at, m_layout->keyLength), Entry(slot + 1), '\0');
}

void CIndexNode::Insert(std::size_t slot, std::uint32_t number, std::string_view key) {
    // The node must not be full. End() depends on the key count, so the entries move before the
    // count changes.
    std::copy_backward(Entry(slot), End(), End() + m_layout->entryLength);
    SetKeyCount(KeyCount() + 1);
    SetNumber(slot, number);
    SetKey(slot, key);
}

void CIndexNode::Erase(std::size_t slot) {
    EraseRange(slot, 1);
}

void CIndexNode::MoveFrontTo(CIndexNode& left, std::size_t count) {
    // The number after these entries is not copied, so `left` keeps its zero there.
    std::copy(Entry(0), Entry(count), left.Entry(0));
    left.SetKeyCount(count);
    EraseRange(0, count);
}

std::string CIndexNode::DropLastKey() {
    const std::size_t last = KeyCount() - 1;
    std::string key(Key(last));
    // Wipes the key and the old last child but leaves the entry's number, which the lower count
    // turns into the last child.
    std::fill(Entry(last) + NumberLength, End(), '\0');
    SetKeyCount(last);
    return key;
}

void CIndexNode::EraseRange(std::size_t first, std::size_t count) {
    std::fill(std::copy(Entry(first + count), End(), Entry(first)), End(), '\0');
    SetKeyCount(KeyCount() - count);
}

} // namespace zeb
