#!/usr/bin/env python3
"""Records a sound server's output and checks it against the sounds a program asked for.

    sound_check.py record RAW TIMES       < raw samples (s16le, mono, 44100 Hz)
    sound_check.py clicks RAW TIMES LOG COUNT|-
    sound_check.py gaps LOG SECONDS
    sound_check.py play RAW TIMES LOG SOUNDS_DIR

`record` copies the samples to RAW and writes to TIMES, per block read, the samples read so
far and the wall clock then: sample i left the server no later than the earliest block time
minus the samples after it, which places the recording on the program's clock (its log lines
"sound ID requested at MS"). The delays it gives are upper bounds: they include the recorder's.

`clicks` counts the sounds in the recording (each a start after 50 ms of silence) and checks
that there are COUNT (with -, as many as were asked for while it recorded), each heard after
one request, and prints their delays. `gaps` checks that the requests in LOG came no more than
SECONDS apart: the program asking for them was never held up.

`play` looks, for every request, for the start of that sound in the recording (its first
samples, exactly as the program decodes them), counts the ones found and prints, for every
sound not cut off by the next, its length heard, to its last sample that is not zero (the files
end in silence: 29 is 0.11 s long, its last non-zero sample at 0.069 s). It fails when fewer than
95% are found, or a sound not cut off is heard shorter or longer than 90%..110% of that length.
"""

import bisect
import math
import os
import re
import signal
import statistics
import sys
import wave
from array import array

RATE = 44100
LENGTHS = {27: 1.12, 28: 0.66, 29: 0.11, 30: 2.15}  # seconds
SILENT = 64  # samples this small count as silence
LATE = 0.2  # a sound heard later than this after its request is not the one asked for


def record(raw_path, times_path):
    import time

    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    total = 0
    with open(raw_path, "wb") as raw, open(times_path, "w") as times:
        while not stop:
            try:
                block = os.read(0, 4096)
            except InterruptedError:
                continue
            now = time.time()
            if not block:
                break
            raw.write(block)
            total += len(block)
            times.write("%d %.6f\n" % (total // 2, now))


class Clock:
    """Places samples of the recording on the wall clock. Sample i left the server no later than
    t - (n - i) / RATE for every block read at t with n samples read in all; the earliest such
    time over the following second is taken, so that a slow drift between the server's clock
    and the wall clock does not add up over a long recording."""

    def __init__(self, times_path):
        self.reads = []
        with open(times_path) as times:
            for line in times:
                count, when = line.split()
                self.reads.append((int(count), float(when)))
        self.start = min(t - n / RATE for n, t in self.reads)

    def _offset(self, i):
        best = math.inf
        for n, t in self.reads[bisect.bisect_left(self.reads, (i, -math.inf)) :]:
            if n > i + RATE and best < math.inf:
                break
            best = min(best, t - n / RATE)
        return best if best < math.inf else self.start

    def wall(self, i):
        return self._offset(i) + i / RATE

    def sample(self, when):
        guess = int((when - self.start) * RATE)
        return int((when - self._offset(max(0, guess))) * RATE)


def load(raw_path, times_path):
    samples = array("h")
    with open(raw_path, "rb") as raw:
        data = raw.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    return samples, Clock(times_path)


def requests(log_path):
    found = []
    pattern = re.compile(r"sound (\d+) requested at ([0-9.]+)")
    with open(log_path, errors="replace") as log:
        for line in log:
            m = pattern.search(line)
            if m:
                found.append((int(m.group(1)), float(m.group(2)) / 1000.0))
    return found


def decode(path):
    """The program's decoding: mono, 16-bit, linear interpolation to RATE."""
    with wave.open(path, "rb") as w:
        channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        frames = w.readframes(w.getnframes())
    values = []
    step_bytes = width * channels
    for f in range(len(frames) // step_bytes):
        total = 0.0
        for c in range(channels):
            at = f * step_bytes + c * width
            if width == 1:
                total += (frames[at] - 128) * 256.0
            else:
                total += int.from_bytes(frames[at : at + 2], "little", signed=True)
        values.append(total / channels)
    step = rate / RATE
    count = math.floor((len(values) - 1) / step) + 1
    out = array("h")
    for i in range(count):
        position = i * step
        left = int(position)
        right = min(left + 1, len(values) - 1)
        weight = position - left
        v = values[left] * (1 - weight) + values[right] * weight
        r = math.floor(abs(v) + 0.5) * (1 if v >= 0 else -1)
        out.append(max(-32768, min(32767, r)))
    return out


def onsets_after_silence(samples, gap=0.05):
    found, quiet = [], int(gap * RATE)
    run = quiet
    for i, s in enumerate(samples):
        if -SILENT < s < SILENT:
            run += 1
        else:
            if run >= quiet:
                found.append(i)
            run = 0
    return found


def clicks(raw_path, times_path, log_path, count):
    samples, clock = load(raw_path, times_path)
    asked = [t for _, t in requests(log_path)]
    heard = [clock.wall(i) for i in onsets_after_silence(samples)]
    if count == "-":  # every request made while the recording ran, and the sounds after them
        first, last = clock.wall(0) + 0.15, clock.wall(len(samples) - 1) - 0.3
        asked = [t for t in asked if first <= t <= last]
        if asked:
            heard = [t for t in heard if asked[0] - 0.05 <= t <= asked[-1] + LATE]
        count = len(asked)
    count = int(count)
    delays = []
    for t in heard:
        before = [a for a in asked if a <= t + 0.005]
        if before and t - before[-1] < LATE:
            delays.append((t - before[-1]) * 1000)
    print("requests %d, sounds heard %d, after a request %d" % (len(asked), len(heard), len(delays)))
    if delays:
        print(
            "delay from request to sound, ms (upper bound): median %.1f, max %.1f, all %s"
            % (
                statistics.median(delays),
                max(delays),
                " ".join("%.1f" % d for d in delays),
            )
        )
    ok = count > 0 and len(asked) == count and len(heard) == count and len(delays) == count
    print("PASS" if ok else "FAIL: expected %d sounds" % count)
    return 0 if ok else 1


def gaps(log_path, most):
    """Fails when two successive requests lie more than MOST seconds apart."""
    asked = [t for _, t in requests(log_path)]
    widest = max((b - a for a, b in zip(asked, asked[1:])), default=0.0)
    print("requests %d, widest gap %.0f ms" % (len(asked), widest * 1000))
    return 0 if len(asked) > 1 and widest <= most else 1


def play(raw_path, times_path, log_path, sounds_dir):
    samples, clock = load(raw_path, times_path)
    data = samples.tobytes()
    clips, keys, audible = {}, {}, {}
    for sound in LENGTHS:
        clip = decode(os.path.join(sounds_dir, "%d.wav" % sound))
        first = next(i for i, s in enumerate(clip) if abs(s) >= 1000)
        clips[sound] = clip
        keys[sound] = (first, clip[first : first + 24].tobytes())
        audible[sound] = (max(i for i, s in enumerate(clip) if s) + 1) / RATE
    asked = [(s, t) for s, t in requests(log_path) if s in LENGTHS and clock.sample(t) > 0.05 * RATE]
    onset_of = {}  # onset sample: the request it answers
    for n, (sound, t) in enumerate(asked):
        first, key = keys[sound]
        # A sound may come out slightly early on this clock: the server mixes ahead of time.
        lo = clock.sample(t) - int(0.02 * RATE)
        hi = clock.sample(t + LATE)
        at = data.find(key, 2 * (lo + first), 2 * (hi + first + 24))
        while at >= 0 and at % 2:
            at = data.find(key, at + 1, 2 * (hi + first + 24))
        if at >= 0:
            # Of two requests that find one start, the later one was heard: the earlier one was
            # cut off before its first samples.
            onset_of[at // 2 - first] = n
    found = sorted((n, onset) for onset, n in onset_of.items())
    end = len(samples) - int(0.3 * RATE)  # the recording's last moments may hold no whole sound
    judged = [n for n, (s, t) in enumerate(asked) if clock.sample(t) < end]
    heard = {n for n, _ in found}
    # A sound cut off before its first loud samples cannot be told apart; it is not counted.
    countable = []
    for n in judged:
        sound, t = asked[n]
        nxt = asked[n + 1][1] if n + 1 < len(asked) else math.inf
        if nxt - t > (keys[sound][0] + 24) / RATE + 0.002:
            countable.append(n)
    got = sum(1 for n in countable if n in heard)
    by_sound = {}
    for n in countable:
        by_sound.setdefault(asked[n][0], [0, 0])
        by_sound[asked[n][0]][0] += 1
        by_sound[asked[n][0]][1] += n in heard
    print(
        "requests %d (%s), found %d of %d (%.1f%%)"
        % (
            len(asked),
            ", ".join("%d: %d/%d" % (s, v[1], v[0]) for s, v in sorted(by_sound.items())),
            got,
            len(countable),
            100.0 * got / max(1, len(countable)),
        )
    )
    delays = [(clock.wall(onset) - asked[n][1]) * 1000 for n, onset in found]
    if delays:
        print(
            "delay from request to sound, ms (upper bound): median %.1f, max %.1f"
            % (statistics.median(delays), max(delays))
        )
    bad = []
    lengths = {}
    for k, (n, onset) in enumerate(found):
        sound = asked[n][0]
        full = len(clips[sound])
        nxt = found[k + 1][1] if k + 1 < len(found) else len(samples)
        if nxt < onset + full + int(0.02 * RATE):
            continue  # cut off by the next sound (or by the end of the recording)
        # The null sink passes samples through unchanged: silence is exactly zero.
        last = onset
        for i in range(onset, min(nxt, onset + full + int(0.3 * RATE))):
            if samples[i]:
                last = i
        heard_len = (last - onset + 1) / RATE
        expected = audible[sound]
        lengths.setdefault(sound, []).append(heard_len)
        if not 0.9 * expected <= heard_len <= 1.1 * expected:
            bad.append("sound %d at %.2f s heard %.3f s, %.3f s expected"
                       % (sound, onset / RATE, heard_len, expected))
    for sound, values in sorted(lengths.items()):
        print("sound %d heard whole %d times, %.3f..%.3f s (its samples %.3f s, its file %.2f s)"
              % (sound, len(values), min(values), max(values), audible[sound], LENGTHS[sound]))
    for line in bad:
        print("FAIL: " + line)
    ok = countable and got >= 0.95 * len(countable) and not bad
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


def main(argv):
    if len(argv) == 4 and argv[1] == "record":
        record(argv[2], argv[3])
        return 0
    if len(argv) == 6 and argv[1] == "clicks":
        return clicks(argv[2], argv[3], argv[4], argv[5])
    if len(argv) == 4 and argv[1] == "gaps":
        return gaps(argv[2], float(argv[3]))
    if len(argv) == 6 and argv[1] == "play":
        return play(argv[2], argv[3], argv[4], argv[5])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
