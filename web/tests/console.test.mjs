// The operator console in a real browser (Debian's chromium through puppeteer-core), against a
// real changgo-cloud and real game processes; then what it must refuse.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { mkdirSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import puppeteer from 'puppeteer-core';

import { Game, freshDir, makePlayer, need, startCloud } from './cloud.mjs';

const adminKey = randomBytes(24).toString('hex');
const shots = process.env.CHANGGO_TEST_OUT || join(process.cwd(), 'console-shots');
let cloud, browser, page, noBrowser = '';
const mailReader = freshDir('changgo-console-reader-');  // one player over two runs
const consoleErrors = [];

before(async () => {
  mkdirSync(shots, { recursive: true });
  cloud = await startCloud(adminKey);
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    });
  } catch (e) {
    noBrowser = 'chromium cannot start here (' + e.message.split('\n')[0] + ')';
    return;
  }
  page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 900 });
  page.on('dialog', (dialog) => dialog.accept());
  page.on('pageerror', (e) => consoleErrors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
});

after(async () => {
  if (browser) await browser.close();
  if (cloud) await cloud.stop();
  rmSync(mailReader, { recursive: true, force: true });
});

function browserTest(name, body) {
  test(name, async (t) => {
    if (noBrowser) return t.skip(noBrowser);
    await body(t);
  });
}

// --- The page as an operator uses it.

async function open(hash) {
  await page.evaluate((h) => { location.hash = h; }, hash);
}

async function waitText(selector, text) {
  await page.waitForFunction((s, x) => {
    const el = document.querySelector(s);
    return el && el.textContent.includes(x);
  }, { timeout: 30000 }, selector, text);
}

async function shot(name, selector, words) {
  for (const w of words) await waitText(selector, w);
  const file = join(shots, name + '.png');
  await page.screenshot({ path: file, fullPage: true });
  assert.ok(statSync(file).size > 5000, name + '.png is a real picture');
}

async function action(name, args) {
  return page.evaluate(async (n, a) => {
    const session = await (await fetch('/console/api/session')).json();
    const response = await fetch('/console/api/action/' + n, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-CSRF-Token': session.csrf },
      body: JSON.stringify({ args: a }),
    });
    return response.json();
  }, name, args);
}

function tomorrow(days = 1) {
  const d = new Date(Date.now() + (9 * 3600 + days * 86400) * 1000);  // Korean time
  return d.toISOString().slice(0, 10);
}

browserTest('an operator signs in with the admin key', async () => {
  await page.goto(cloud.base + '/console/');
  await page.waitForSelector('#signin-form', { visible: true });
  await shot('signin', '#signin', ['Admin key']);
  await page.type('#signin-name', '운영자 kim');
  await page.type('#signin-key', adminKey);
  await page.click('#signin-form button[type=submit]');
  await page.waitForSelector('#pages', { visible: true });
  await waitText('#who-name', '운영자 kim');
  assert.equal(await page.$eval('#signin-key', (k) => k.value), '', 'the key field is cleared');
});

browserTest('the server switch ends a running game with the maintenance dialog', async () => {
  const game = new Game(cloud.base);
  try {
    await game.run('newgame 점검대상');
    const before = await game.run('state');
    assert.equal(before.area, 'LOBBY');

    await open('#server');
    await waitText('#server-onoff', 'on');
    await page.click('#server-off');
    await waitText('#status', 'The server is off');
    await shot('server', '#page-server', ['off (under maintenance)']);

    await game.run('wait-online 2');
    await game.run('advance 1');
    await game.run('call MoveLobby');
    const state = await game.run('state');
    assert.deepEqual(state.dialog,
      { text: '점검 중입니다\n게임을 종료합니다', button: '종료', cancel: false });
    await game.run('press Message/btn');
    assert.equal(await game.exited, 0, 'the game ended by the dialog\'s button');
  } finally {
    await game.stop();
    await action('server.onoff', { on: true });
  }
});

browserTest('a mail added in the console is offered to a fresh game and paid', async () => {
  await open('#mail');
  await page.type('#mail-code', 'coin100');
  await page.type('#mail-text', '점검 보상 <b>감사합니다</b>');
  await page.$eval('#mail-expiry', (e, v) => { e.value = v; }, tomorrow(7));
  await page.click('#mail-form button[type=submit]');
  await waitText('#status', 'Mail added');
  await shot('mailbox', '#mail-table', ['coin100', '점검 보상 <b>감사합니다</b>']);

  // A second mail, taken back: its place stays, empty, so nobody is offered it.
  await page.$eval('#mail-code', (e) => { e.value = ''; });
  await page.type('#mail-code', 'Etc010');
  await page.type('#mail-text', '잘못 보낸 우편');
  await page.click('#mail-form button[type=submit]');
  await waitText('#mail-table', '잘못 보낸 우편');
  await page.click('#mail-table tbody tr:last-child button');
  await waitText('#status', 'Mail removed');
  assert.ok(!(await page.$eval('#mail-table', (t) => t.textContent)).includes('잘못 보낸 우편'));

  const game = new Game(cloud.base, mailReader);
  try {
    await game.run('newgame 우편받이');
    await game.run('wait-screens 10');
    let state = await game.run('state');
    assert.equal(state.post.shown, true, 'the mailbox opens at the start');
    assert.deepEqual(state.post.mails,
      [{ code: 'coin100', explain: '점검 보상 <b>감사합니다</b>', name: '금괴 x100' }],
      'the mail taken back is not offered');
    const coin = state.record.coin;
    await game.run('press Post/postWindow/Btn_GetPost');
    state = await game.run('state');
    assert.equal(state.record.coin, coin + 100);

    const info = await (await fetch(cloud.base + '/list/postMail/postInfo.json')).json();
    const [y, m, d] = tomorrow(7).split('-').map(Number);
    assert.ok(info.onoff);
    assert.equal(info.name[info.name.length - 2],
      'coin100_점검 보상 <b>감사합니다</b>_' + y + '-' + m + '-' + d + '-0-0-0');
    assert.equal(info.name[info.name.length - 1], '', 'the removed mail\'s place');
  } finally {
    await game.stop();
  }
});

browserTest('a player banned in the console is refused by the chat', async () => {
  const player = await makePlayer(cloud.base, '수다쟁이', 500);
  assert.equal((await player.chat('안녕하세요')).status, 200, 'chats before the ban');

  await open('#player');
  await page.type('#player-nickname', '수다쟁이');
  await page.click('#player-form button[type=submit]');
  await page.waitForSelector('#player-view', { visible: true });
  await page.$eval('#ban-until', (e, v) => { e.value = v; }, tomorrow());
  await page.click('#ban-form button[type=submit]');
  await waitText('#status', 'Banned from chat');
  const [y, m, d] = tomorrow().split('-').map(Number);
  await shot('player', '#page-player', ['수다쟁이', 'loginLimitTime', y + '-' + m + '-' + d]);

  const refused = await player.chat('저 여기 있어요');
  assert.notEqual(refused.status, 200, 'the cloud refuses a client that ignores the ban');
  const lines = await (await fetch(cloud.base + '/chat/export?format=tsv&range=B:B')).text();
  assert.ok(lines.includes('안녕하세요') && !lines.includes('저 여기 있어요'));

  // The player of the mail test, banned, starts the game again and tries the chat.
  await page.$eval('#player-nickname', (e) => { e.value = ''; });
  await page.type('#player-nickname', '우편받이');
  await page.click('#player-form button[type=submit]');
  await waitText('#player-name', '우편받이');
  await page.click('#ban-form button[type=submit]');
  await waitText('#status', 'Banned from chat');
  const game = new Game(cloud.base, mailReader);
  try {
    await game.run('wait-screens 10');
    await game.run('press Chat/Btn_Chat');
    await game.run('wait-online 2');
    await game.run('type @Chat/chatBox/sendBox/chatInput 들리나요');
    await game.run('press Chat/chatBox/sendBox/Btn_SendChat');
    const state = await game.run('state');
    assert.deepEqual(state.dialog, {
      text: "'" + y + '년' + m + '월' + d + "일' 까지 채팅이 제한됩니다", button: '확인', cancel: false,
    });
  } finally {
    await game.stop();
  }
  const after = await (await fetch(cloud.base + '/chat/export?format=tsv&range=B:B')).text();
  assert.ok(!after.includes('들리나요'));
});

browserTest('the audit log lists the three changes, newest first, with who made them', async () => {
  await open('#audit');
  await shot('audit', '#audit-table', ['player.ban', 'mail.add', 'server.onoff', '운영자 kim']);
  const actions = await page.$$eval('#audit-table tbody tr',
    (rows) => rows.map((r) => r.cells[2].textContent));
  assert.deepEqual(actions.slice(0, 7), ['player.ban', 'player.ban', 'mail.remove', 'mail.add',
    'mail.add', 'server.onoff', 'server.onoff']);
  const flips = await page.$$eval('#audit-table tbody tr',
    (rows) => rows.filter((r) => r.cells[2].textContent === 'server.onoff')
      .map((r) => r.cells[4].textContent + ' → ' + r.cells[5].textContent));
  assert.deepEqual(flips, ['false → true', 'true → false']);
});

browserTest('the leaderboards and the live figures show', async () => {
  await makePlayer(cloud.base, '부자', 9000000);
  await open('#boards');
  await shot('boards', '#board-table', ['부자', '9,000,000', '수다쟁이']);
  await page.click('[data-board="sandbag"]');
  await waitText('#board-caption', 'Sandbag');

  await open('#live');
  await page.waitForFunction(() => {
    const c = Chart.getChart(document.getElementById('live-requestsPerSecond'));
    return c && c.data.datasets[0].data.length >= 2;
  }, { timeout: 30000 });
  const figures = await page.evaluate(() => ['connections', 'streams', 'requestsPerSecond',
    'writesPerSecond', 'p99Ms', 'storeMegabytes'].map((k) =>
    Chart.getChart(document.getElementById('live-' + k)).data.datasets[0].data));
  for (const series of figures) assert.ok(series.length >= 2 && series.every(Number.isFinite));
  assert.ok(figures[0].every((n) => n >= 1), 'the browser itself is connected');
  assert.ok(figures[2].some((n) => n > 0), 'requests are counted');
  assert.ok(figures[5].every((n) => n > 0), 'the store has a size');
  await shot('live', '#live-charts', ['Requests per second:']);
});

browserTest('a balance report is listed and opens with its charts drawn', async () => {
  mkdirSync(cloud.reports, { recursive: true });
  const made = spawnSync(need('CHANGGO_BALANCE'),
    ['--hours', '0.05', '--out', join(cloud.reports, 'balance-test.html')], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  await open('#reports');
  await shot('reports', '#reports-list', ['balance-test.html']);
  const href = await page.$eval('#reports-list a', (a) => a.href);
  const report = await browser.newPage();
  try {
    await report.goto(href);
    await report.waitForFunction(() => document.body.dataset.chartsDrawn === 'true',
      { timeout: 30000 });
    // Seven charts, each drawn from data.
    const points = await report.$$eval('canvas', (all) => all.map((c) =>
      Chart.getChart(c).data.datasets.reduce((n, d) => n + d.data.length, 0)));
    assert.equal(points.length, 7);
    assert.ok(points.every((n) => n > 0), points.join(', '));
    // Sandboxed: the report runs apart from the console's origin.
    assert.equal(await report.evaluate(() => origin), 'null');
  } finally {
    await report.close();
  }
});

// --- What the console refuses.

async function signInByFetch() {
  const response = await fetch(cloud.base + '/console/api/signin', {
    method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ key: adminKey, name: 'tester' }),
  });
  assert.equal(response.status, 200);
  const cookie = response.headers.get('set-cookie').split(';')[0];
  return { cookie, csrf: (await response.json()).csrf };
}

test('every console endpoint refuses without the session', async () => {
  const calls = [
    ['GET', '/console/api/session'], ['GET', '/console/api/figures'],
    ['GET', '/console/api/reports'], ['GET', '/console/reports/balance-test.html'],
    ['POST', '/console/api/signout'], ['POST', '/console/api/action/server.onoff'],
    ['POST', '/console/api/action/mail.add'], ['POST', '/console/api/action/audit.list'],
  ];
  for (const [method, path] of calls) {
    const response = await fetch(cloud.base + path, {
      method, headers: { 'Content-Type': 'application/json', Cookie: 'changgo_console=forged' },
      body: method === 'POST' ? JSON.stringify({ args: { on: false } }) : undefined,
    });
    assert.equal(response.status, 401, method + ' ' + path);
  }
  const server = await (await fetch(cloud.base + '/server.json')).json();
  assert.equal(server.onoff, true);
});

test('a change with a wrong CSRF token, or from another site, changes nothing', async () => {
  const { cookie, csrf } = await signInByFetch();
  const send = (headers) => fetch(cloud.base + '/console/api/action/server.onoff', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Cookie: cookie, ...headers },
    body: JSON.stringify({ args: { on: false } }),
  });
  assert.equal((await send({})).status, 403);
  assert.equal((await send({ 'X-CSRF-Token': csrf.replace(/./, (c) => c === 'a' ? 'b' : 'a') }))
    .status, 403);
  assert.equal((await send({ 'X-CSRF-Token': csrf, Origin: 'http://evil.example' })).status, 403);
  const server = await (await fetch(cloud.base + '/server.json')).json();
  assert.equal(server.onoff, true, 'still on');
  // The right token goes through (and the switch goes back on at once).
  const withToken = (on) => fetch(cloud.base + '/console/api/action/server.onoff', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Cookie: cookie, 'X-CSRF-Token': csrf },
    body: JSON.stringify({ args: { on } }),
  });
  assert.equal((await withToken(false)).status, 200);
  assert.equal((await withToken(true)).status, 200);
  // Writing the raw tree stays with the command line.
  const raw = await fetch(cloud.base + '/console/api/action/tree.write', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Cookie: cookie, 'X-CSRF-Token': csrf },
    body: JSON.stringify({ args: { method: 'DELETE', path: 'server', body: '' } }),
  });
  assert.equal(raw.status, 404);
});

test('wrong keys slow the next try down and are logged', async () => {
  const tryKey = (key) => fetch(cloud.base + '/console/api/signin', {
    method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ key, name: 'guesser' }),
  });
  for (const guess of ['guess-1', 'guess-2', 'guess-3']) {
    assert.equal((await tryKey(guess)).status, 401);
  }
  assert.equal((await tryKey(adminKey)).status, 429, 'even the right key waits its turn');
  assert.equal(cloud.log.filter((l) => l.includes('"wrong key"')).length, 3);
  assert.ok(cloud.log.some((l) => l.includes('"sign-in refused"')));
  assert.ok(!cloud.log.some((l) => l.includes('guess-') || l.includes(adminKey)),
    'no key is written to the log');
  await new Promise((r) => setTimeout(r, 1100));
  assert.equal((await tryKey(adminKey)).status, 200);
});

browserTest('the cookie is not readable from script and expires', async () => {
  assert.ok(!(await page.evaluate(() => document.cookie)).includes('changgo_console'));
  const [cookie] = (await page.cookies()).filter((c) => c.name === 'changgo_console');
  assert.ok(cookie, 'the browser holds the session cookie');
  assert.equal(cookie.httpOnly, true);
  assert.equal(cookie.sameSite, 'Strict');
  assert.ok(cookie.expires > Date.now() / 1000 && cookie.expires < Date.now() / 1000 + 9 * 3600);
});

browserTest('a console page cannot be framed', async () => {
  const response = await fetch(cloud.base + '/console/');
  assert.match(response.headers.get('content-security-policy'), /frame-ancestors 'none'/);
  assert.equal(response.headers.get('x-frame-options'), 'DENY');
  const framer = await browser.newPage();
  try {
    // Beside it, a page of the same service that may be framed: frames are read, so a console
    // frame that loaded would show its title.
    await framer.setContent('<iframe src="' + cloud.base + '/server.json"></iframe>' +
      '<iframe src="' + cloud.base + '/console/"></iframe>', { waitUntil: 'load' });
    const texts = [];
    for (const frame of framer.frames().slice(1)) {
      texts.push(await frame.evaluate(() => document.title + '|' + document.body.textContent)
        .catch(() => 'not reachable'));
    }
    assert.ok(texts.some((t) => t.includes('onoff')), 'the control frame loaded: ' + texts);
    assert.ok(!texts.some((t) => t.includes('Changgo operator console')), texts.join(', '));
  } finally {
    await framer.close();
  }
});

browserTest('player text with markup is shown as text', async () => {
  // The game refuses such a nickname; records from elsewhere (or an operator's slip) may hold one.
  const markup = '<img src=x onerror=pwned=1>';
  cloud.adminSet('list/nickname/' + markup, 'uid-markup');
  cloud.adminSet('user/uid-markup', {
    userInfo: { postIndex: 0, loginLimitTime: '', rankLimit: false },
    playerDT: { nickname: markup, gold: 7777777 },
  });
  cloud.adminSet('list/rank/gold/' + markup, 7777777);
  await action('mail.add', { code: 'coin10', text: '<svg onload=pwned=2>', expiry: tomorrow(3) });
  await open('#boards');
  await waitText('#board-table', markup);
  await open('#player');
  await page.$eval('#player-nickname', (e) => { e.value = ''; });
  await page.type('#player-nickname', markup);
  await page.click('#player-form button[type=submit]');
  await waitText('#player-record', markup);
  await open('#mail');
  await waitText('#mail-table', '<svg onload=pwned=2>');
  await open('#audit');
  await waitText('#audit-table', '<svg onload=pwned=2>');
  assert.equal(await page.evaluate(() => typeof window.pwned), 'undefined');
  assert.equal(await page.$$eval('main img, main svg', (e) => e.length), 0);
  assert.deepEqual(consoleErrors.filter((e) => !e.includes('401')), []);
});
