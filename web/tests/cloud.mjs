// The processes a console test runs: changgo-cloud on loopback, headless games against it, and a
// player account made through the cloud's own sign-in.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

export function need(name) {
  const value = process.env[name];
  if (!value) throw new Error(name + ' is not set (ctest sets it)');
  return value;
}

export function freshDir(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}

// Lines of a child's standard output, one promise at a time.
class Lines {
  constructor(stream) {
    this.waiting = [];
    this.ready = [];
    this.ended = false;
    createInterface({ input: stream }).on('line', (line) => {
      const next = this.waiting.shift();
      if (next) next.resolve(line);
      else this.ready.push(line);
    }).on('close', () => {
      this.ended = true;
      for (const w of this.waiting.splice(0)) w.reject(new Error('the program ended'));
    });
  }

  next(ms = 30000) {
    if (this.ready.length) return Promise.resolve(this.ready.shift());
    if (this.ended) return Promise.reject(new Error('the program ended'));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('no answer in ' + ms + ' ms')), ms);
      this.waiting.push({
        resolve: (line) => { clearTimeout(timer); resolve(line); },
        reject: (e) => { clearTimeout(timer); reject(e); },
      });
    });
  }
}

// `changgo-cloud serve` with an admin key, on a free loopback port.
export async function startCloud(adminKey) {
  const data = freshDir('changgo-console-cloud-');
  const reports = join(data, 'reports');
  const proc = spawn(need('CHANGGO_CLOUD'),
    ['serve', '--listen', '127.0.0.1:0', '--data', data, '--reports', reports, '--quiet'],
    { env: { ...process.env, CHANGGO_ADMIN_KEY: adminKey }, stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  createInterface({ input: proc.stderr }).on('line', (line) => log.push(line));
  const first = await new Lines(proc.stdout).next(15000);
  const match = /^listening on (.+)$/.exec(first);
  if (!match) throw new Error('changgo-cloud said: ' + first);
  const base = 'http://' + match[1];
  return {
    base, data, reports, log,
    async stop() {
      const ended = new Promise((resolve) => proc.on('exit', resolve));
      proc.kill('SIGTERM');
      await ended;
      rmSync(data, { recursive: true, force: true });
    },
    // An operator's write with `changgo-cloud admin`, past the rules and the game's checks: how
    // records that no game would write reach the tree.
    adminSet(path, value) {
      const run = spawnSync(need('CHANGGO_CLOUD'),
        ['admin', '--url', base, 'set', path, JSON.stringify(value)],
        { env: { ...process.env, CHANGGO_ADMIN_KEY: adminKey }, encoding: 'utf8' });
      if (run.status !== 0) throw new Error('admin set ' + path + ': ' + run.stderr);
    },
  };
}

// A headless game on the cloud, driven one console command at a time.
export class Game {
  // `profile`: a folder of an earlier run, the same player again (the caller removes it).
  constructor(base, profile) {
    this.ownProfile = !profile;
    this.profile = profile || freshDir('changgo-console-game-');
    this.proc = spawn(need('CHANGGO_GAME'),
      ['--headless', '--profile', this.profile, '--cloud', base, '--script', '-'],
      { stdio: ['pipe', 'pipe', 'ignore'] });
    this.lines = new Lines(this.proc.stdout);
    this.exited = new Promise((resolve) => this.proc.on('exit', (code) => resolve(code)));
  }

  async run(command) {
    this.proc.stdin.write(command + '\n');
    const answer = JSON.parse(await this.lines.next());
    if (answer.error) throw new Error(command + ': ' + answer.error);
    return answer;
  }

  async stop() {
    if (this.proc.exitCode === null) this.proc.kill('SIGKILL');
    await this.exited;
    if (this.ownProfile) rmSync(this.profile, { recursive: true, force: true });
  }
}

async function post(url, body, form) {
  const response = await fetch(url, {
    method: 'POST',
    headers: { 'Content-Type': form ? 'application/x-www-form-urlencoded' : 'application/json' },
    body: form ? new URLSearchParams(body).toString() : JSON.stringify(body),
  });
  return { status: response.status, body: await response.json().catch(() => null) };
}

// A player made as the game makes one: a platform account, the cloud sign-in, the nickname,
// the account record and a gold entry on the leaderboard.
export async function makePlayer(base, nickname, gold) {
  const account = (await post(base + '/idp/v1/accounts', {})).body;
  const idp = (await post(base + '/idp/v1/token', account)).body;
  const signIn = (await post(base + '/v1/accounts:signInWithIdp?key=test', {
    postBody: 'id_token=' + idp.id_token + '&providerId=google.com',
    requestUri: 'http://localhost', returnSecureToken: true,
  })).body;
  const uid = signIn.localId, token = signIn.idToken;
  const put = async (path, value) => {
    const response = await fetch(base + '/' + path + '.json?auth=' + token,
      { method: 'PUT', body: JSON.stringify(value) });
    if (response.status !== 200) throw new Error('PUT ' + path + ': ' + response.status);
  };
  await put('list/nickname/' + encodeURIComponent(nickname), uid);
  await put('user/' + uid + '/userInfo', { postIndex: 0, loginLimitTime: '', rankLimit: false });
  await put('user/' + uid + '/playerDT', { nickname, gold });
  await put('list/rank/gold/' + encodeURIComponent(nickname), gold);
  return {
    uid, token, nickname,
    chat: (line) => post(base + '/chat/post?auth=' + token,
      { tier: '00', nickname, chat: line }, true),
  };
}
