// The C library's heap as the program sets it up: blocks a frame frees and
// takes again stay with the process (the heap's top does not move), large
// blocks are mapped on their own, and a change of screen's trim gives the
// free top back. Each case runs in a child process of its own, whose heap
// no other test has touched.

#include "engine/backend/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A frame's churn as the GL driver makes it: many blocks under the mapping
// threshold, 2 MiB in all, taken, written and freed last to first.
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::size_t kBlocks = 32;
constexpr int kFrames = 20;
static_assert(kBlock < backend::kMappedBlockSize, "the frame's blocks come from the heap");
static_assert(kBlock * kBlocks < backend::kKeptHeapTop, "the frame's churn fits what the heap keeps");

// A block as a picture takes it. An optimising compiler drops a malloc whose
// block nobody reads, and its free with it: the block's address goes to an
// empty asm statement that, for all the compiler knows, reads it.
void* Take(std::size_t size)
{
    void* const block = std::malloc(size);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

char* HeapTop()
{
    return static_cast<char*>(sbrk(0));
}

// Returns the heap's top at the frame's peak, all its blocks taken.
char* OneFrame()
{
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    char* const peak = HeapTop();
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        std::free(*block);
    return peak;
}

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs `body` in a child process; the child's exit code is the number of
// failed checks, each printed.
int InAChild(int (*body)())
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

int Check(bool condition, const char* what)
{
    if (!condition)
        std::fprintf(stderr, "failed: %s\n", what);
    return condition ? 0 : 1;
}

} // namespace

TEST(ProcessMemoryTest, AFramesChurnKeepsTheHeapTopWhereItIs)
{
    EXPECT_EQ(InAChild([] {
        backend::ReturnLargeBlocksToTheSystem();
        OneFrame();
        char* const top = HeapTop();
        const long faultsBefore = MinorFaults();
        int moved = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            moved += OneFrame() != top;
            moved += HeapTop() != top;
        }
        // Memory given back and taken again faults in each of its pages:
        // 512 a frame here.
        const long faults = MinorFaults() - faultsBefore;
        std::fprintf(stderr, "heap top moved %d times, %ld page faults in %d frames\n", moved, faults, kFrames);
        return Check(moved == 0, "the heap's top moved") +
               Check(faults < static_cast<long>(kBlocks), "the frames' pages were faulted in again");
    }), 0);
}

TEST(ProcessMemoryTest, LargeBlocksAreMappedAndGoBackWhenFreed)
{
    EXPECT_EQ(InAChild([] {
        backend::ReturnLargeBlocksToTheSystem();
        const std::size_t mappedBefore = mallinfo2().hblks;
        // A large decoded picture, freed, then a smaller one: the C library
        // would otherwise raise its threshold to the first one's size when
        // it is freed, and take the next from the heap.
        void* picture = Take(4 * backend::kMappedBlockSize);
        int failed = Check(mallinfo2().hblks == mappedBefore + 1, "the first picture is mapped");
        std::free(picture);
        failed += Check(mallinfo2().hblks == mappedBefore, "the first picture is given back");
        char* const top = HeapTop();
        picture = Take(backend::kMappedBlockSize + 4096);
        failed += Check(mallinfo2().hblks == mappedBefore + 1, "the next picture is mapped too");
        failed += Check(HeapTop() == top, "the next picture does not grow the heap");
        std::free(picture);
        return failed;
    }), 0);
}

TEST(ProcessMemoryTest, TheScreensTrimGivesTheFreeTopBack)
{
    EXPECT_EQ(InAChild([] {
        backend::ReturnLargeBlocksToTheSystem();
        char* const start = HeapTop();
        OneFrame();
        char* const kept = HeapTop();
        int failed = Check(kept >= start + kBlock * kBlocks, "the frame's blocks came from the heap");
        backend::ReturnFreeMemoryToTheSystem();
        failed += Check(HeapTop() < kept - kBlock * kBlocks / 2, "the trim gave the free top back");
        return failed;
    }), 0);
}
