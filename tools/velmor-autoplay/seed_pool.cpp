/*
 * Plays seeds on several threads yet reports them in seed order on the calling thread. Workers
 * draw the next seed under the mutex, play it unlocked and leave the result in `ready`, where the
 * caller waits for each seed in turn.
 */
#include "seed_pool.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

void playSeeds(uint64_t first, uint64_t last, int32_t jobs,
               const std::function<TSeedGame(uint64_t)>& play,
               const std::function<void(const TSeedGame&)>& done) {
  if (jobs <= 1) {
    for (uint64_t seed = first; seed <= last; ++seed) done(play(seed));
    return;
  }
  std::mutex mutex;
  std::condition_variable finished;
  std::map<uint64_t, TSeedGame> ready;
  uint64_t next = first;
  const auto work = [&] {
    for (;;) {
      uint64_t seed = 0;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (next > last) return;
        seed = next++;
      }
      TSeedGame game = play(seed);
      std::lock_guard<std::mutex> lock(mutex);
      ready.emplace(seed, std::move(game));
      finished.notify_one();
    }
  };
  const uint64_t games = last - first + 1;
  std::vector<std::thread> workers;
  // No more threads than games: 8 jobs for 3 seeds start 3.
  for (uint64_t i = 0; i < static_cast<uint64_t>(jobs) && i < games; ++i) workers.emplace_back(work);
  for (uint64_t seed = first; seed <= last; ++seed) {
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return ready.count(seed) != 0; });
    TSeedGame game = std::move(ready.at(seed));
    ready.erase(seed);
    // Released first, so that a slow `done` does not hold up the workers.
    lock.unlock();
    done(game);
  }
  for (std::thread& t : workers) t.join();
}
