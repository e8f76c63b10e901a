// Makes the sounds that assets/sounds.tsv names with the sfxr generator (jsfxr): effects from a
// preset, a seed and changed parameters; music loops as tunes whose notes are sfxr tones.
// Usage: node make-sounds.mjs MANIFEST TOOLS OUT
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";

const [manifestFile, tools, out] = process.argv.slice(2);
const require = createRequire(join(tools, "package.json"));
const { Params, SoundEffect, waveforms } = require("jsfxr");

const kRate = 44100;
const kEffectPeak = 0.6;
const kMusicPeak = 0.45;
// sfxr's envelope parameters (the square root of a length of 100,000 samples): about 0.1 s each.
const kShortestSustain = 0.2;
const kShortestDecay = 0.2;

// The presets draw from Math.random; a seeded source gives the same sound on every machine.
function withSeed(seed, make) {
  const random = Math.random;
  let s = seed >>> 0;
  Math.random = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  try {
    return make();
  } finally {
    Math.random = random;
  }
}

function render(params) {
  return Float32Array.from(new SoundEffect(params).getRawBuffer().normalized);
}

function effect(preset, seed, changes) {
  return withSeed(seed, () => {
    const p = new Params();
    if (typeof p[preset] !== "function") throw new Error(`no sfxr preset ${preset}`);
    p[preset]();
    Object.assign(p, changes);
    // A preset may draw an envelope so short that sfxr renders nothing heard, or not-a-number.
    p.p_env_sustain = Math.max(p.p_env_sustain, kShortestSustain);
    p.p_env_decay = Math.max(p.p_env_decay, kShortestDecay);
    p.sample_rate = kRate;
    p.sample_size = 16;
    return render(p);
  });
}

// sfxr's start frequency parameter for a pitch in hertz (440 Hz is 0.3517).
function baseFreq(hz) {
  return Math.sqrt(Math.max(0, (hz * 100) / (8 * kRate) - 0.001));
}

function noteHz(name) {
  const m = /^([A-G])(#?)(\d)$/.exec(name);
  if (!m) throw new Error(`bad note ${name}`);
  const steps = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 }[m[1]] + (m[2] ? 1 : 0);
  return 440 * Math.pow(2, (steps + (+m[3] - 4) * 12) / 12);
}

// The voices of a tune: a square lead, a sawtooth bass through a low-pass, a noise hat.
const voices = {
  lead: { wave_type: waveforms.SQUARE, p_duty: 0.45, p_lpf_freq: 0.7, sound_vol: 0.22 },
  bass: { wave_type: waveforms.SAWTOOTH, p_lpf_freq: 0.35, sound_vol: 0.3 },
  hat: { wave_type: waveforms.NOISE, p_base_freq: 0.9, p_hpf_freq: 0.6, sound_vol: 0.08 },
};

function tone(voice, hz, seconds, seed) {
  return withSeed(seed, () => {
    const p = new Params();
    Object.assign(p, voices[voice]);
    if (hz) p.p_base_freq = baseFreq(hz);
    p.p_env_attack = 0.02;
    p.p_env_sustain = Math.sqrt((seconds * 0.7 * kRate) / 100000);
    p.p_env_decay = Math.sqrt((seconds * 0.3 * kRate) / 100000);
    p.sample_rate = kRate;
    p.sample_size = 16;
    return render(p);
  });
}

// A track is steps of an eighth note: a note ("E5"), "-" to hold the one before, "." for rest.
function tune(bpm, tracks) {
  const step = 60 / bpm / 2;
  const steps = Math.max(...Object.values(tracks).map((t) => t.length));
  const mix = new Float32Array(Math.round(steps * step * kRate));
  let seed = 1;
  for (const [voice, track] of Object.entries(tracks)) {
    for (let i = 0; i < track.length; ++i) {
      if (track[i] === "-" || track[i] === ".") continue;
      let length = 1;
      while (track[i + length] === "-") ++length;
      const hz = voice === "hat" ? 0 : noteHz(track[i]);
      const samples = tone(voice, hz, length * step, seed++);
      const at = Math.round(i * step * kRate);
      for (let k = 0; k < samples.length; ++k) mix[(at + k) % mix.length] += samples[k];
    }
  }
  return mix;
}

// 16-bit mono PCM, scaled so that the loudest sample reaches `peak`: effects sit evenly beside one
// another and the music under them, whatever the preset's own volume.
function wav(samples, peak, where) {
  if (!samples.every(Number.isFinite)) throw new Error(`${where}: sfxr gave samples that are not numbers`);
  const loudest = samples.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
  if (!(loudest > 1e-3)) throw new Error(`${where}: the sound is silent`);
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((v, i) => data.writeInt16LE(Math.round((v / loudest) * peak * 32767), i * 2));
  const header = Buffer.alloc(44);
  header.write("RIFF", 0);
  header.writeUInt32LE(36 + data.length, 4);
  header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(kRate, 24);
  header.writeUInt32LE(kRate * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write("data", 36);
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}

function parseChanges(text, where) {
  const changes = {};
  for (const pair of (text ?? "").split(" ").filter(Boolean)) {
    const [key, value] = pair.split("=");
    if (!/^(p_[a-z_]+|wave_type|sound_vol)$/.test(key) || !Number.isFinite(+value))
      throw new Error(`${where}: bad parameter ${pair}`);
    changes[key] = +value;
  }
  return changes;
}

const tunes = {};
let made = 0;
readFileSync(manifestFile, "utf8")
  .split("\n")
  .forEach((line, i) => {
    const where = `${manifestFile}:${i + 1}`;
    if (!line.trim() || line.startsWith("#")) return;
    const [path, kind, a, b] = line.split("\t");
    if (!/^Sound\/(Effect|Music)\/\d+$/.test(path ?? "")) throw new Error(`${where}: bad path`);
    if (kind === "tune") {
      // "tune BPM" starts a tune; "track VOICE STEPS…" rows follow it.
      tunes[path] = { bpm: +a, tracks: {} };
    } else if (kind === "track") {
      if (!tunes[path] || !voices[a]) throw new Error(`${where}: a track needs its tune and a voice`);
      const track = (tunes[path].tracks[a] ??= []);
      track.push(...b.split(" ").filter(Boolean));
    } else {
      const samples = effect(kind, +a, parseChanges(b, where));
      mkdirSync(dirname(join(out, path)), { recursive: true });
      writeFileSync(join(out, path + ".wav"), wav(samples, kEffectPeak, where));
      ++made;
    }
  });
for (const [path, t] of Object.entries(tunes)) {
  mkdirSync(dirname(join(out, path)), { recursive: true });
  writeFileSync(join(out, path + ".wav"), wav(tune(t.bpm, t.tracks), kMusicPeak, path));
  ++made;
}
console.log(`${made} sounds`);
