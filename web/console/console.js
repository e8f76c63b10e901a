// The operator console's page: every figure it shows is set as text (never as markup), every
// change it sends carries the session's CSRF token, and everything it loads comes from the
// service that served it.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  let csrf = '';
  let auditBefore = 0;
  let liveTimer = 0;

  // --- Talking to the service.

  async function api(method, path, body) {
    const headers = { 'Accept': 'application/json' };
    if (method !== 'GET') {
      headers['Content-Type'] = 'application/json';
      headers['X-CSRF-Token'] = csrf;
    }
    const response = await fetch(path, {
      method,
      headers,
      credentials: 'same-origin',
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json().catch(() => null);
    if (response.status === 401 && path !== '/console/api/signin') {
      signedOut();
      throw new Error('Signed out: sign in again');
    }
    if (!response.ok) {
      throw new Error((answer && typeof answer.error === 'string') ? answer.error
        : 'The server answered ' + response.status);
    }
    return answer;
  }

  function action(name, args) {
    return api('POST', '/console/api/action/' + encodeURIComponent(name), { args: args || {} });
  }

  // Runs a step, showing what went wrong or what was done.
  async function attempt(step, done) {
    $('error').textContent = '';
    $('status').textContent = '';
    try {
      await step();
      if (done) $('status').textContent = done;
    } catch (e) {
      $('error').textContent = e.message;
    }
  }

  // --- Building the page from data, as text.

  function cell(row, text, header) {
    const c = document.createElement(header ? 'th' : 'td');
    if (header) c.scope = 'row';
    c.textContent = text === null || text === undefined ? '' : String(text);
    row.appendChild(c);
    return c;
  }

  function fill(tableId, rows, columns) {
    const body = $(tableId).tBodies[0];
    body.replaceChildren();
    for (const r of rows) {
      const row = body.insertRow();
      columns.forEach((col, i) => cell(row, col(r), i === 0));
    }
    return body;
  }

  function shown(value) {
    return value === undefined ? '' : JSON.stringify(value);
  }

  // "2025-03-01" from a date field to the game's "2025-3-1".
  function gameDate(value) {
    const [y, m, d] = value.split('-').map(Number);
    return y + '-' + m + '-' + d;
  }

  // --- Signing in and out.

  function signedIn(session) {
    csrf = session.csrf;
    $('who-name').textContent = session.name;
    $('who').hidden = false;
    $('signin').hidden = true;
    $('pages').hidden = false;
    showPage();
  }

  function signedOut() {
    csrf = '';
    $('who').hidden = true;
    $('pages').hidden = true;
    for (const page of document.querySelectorAll('.page')) page.hidden = true;
    $('signin').hidden = false;
    stopLive();
  }

  $('signin-form').addEventListener('submit', (event) => {
    event.preventDefault();
    attempt(async () => {
      const session = await api('POST', '/console/api/signin',
        { name: $('signin-name').value, key: $('signin-key').value });
      $('signin-key').value = '';
      signedIn(session);
    });
  });

  $('signout').addEventListener('click', () => attempt(async () => {
    await api('POST', '/console/api/signout', {});
    signedOut();
  }, 'Signed out'));

  // --- Pages.

  const loaders = {
    server: loadServer,
    mail: loadMail,
    player: () => {},
    boards: () => loadBoard('gold'),
    live: startLive,
    audit: () => { auditBefore = 0; return loadAudit(false); },
    reports: loadReports,
  };

  function showPage() {
    const name = (location.hash || '#server').slice(1);
    const page = loaders[name] ? name : 'server';
    for (const section of document.querySelectorAll('.page')) {
      section.hidden = section.id !== 'page-' + page;
    }
    for (const link of document.querySelectorAll('#pages a')) {
      if (link.getAttribute('href') === '#' + page) link.setAttribute('aria-current', 'page');
      else link.removeAttribute('aria-current');
    }
    if (page !== 'live') stopLive();
    attempt(loaders[page]);
  }

  window.addEventListener('hashchange', () => { if (csrf) showPage(); });

  // Server.
  async function loadServer() {
    const server = await action('tree.get', { path: 'server' }) || {};
    $('server-onoff').textContent = server.onoff === false ? 'off (under maintenance)' : 'on';
    $('server-version').textContent = shown(server.version);
    const notice = Array.isArray(server.notice) ? server.notice.join(' / ') : shown(server.notice);
    $('server-notice').textContent = notice;
  }

  function serverChange(name, args, done) {
    attempt(async () => { await action(name, args); await loadServer(); }, done);
  }

  $('server-off').addEventListener('click', () => {
    if (confirm('Switch the server off? Running games end with the maintenance dialog.')) {
      serverChange('server.onoff', { on: false }, 'The server is off');
    }
  });
  $('server-on').addEventListener('click',
    () => serverChange('server.onoff', { on: true }, 'The server is on'));
  $('version-form').addEventListener('submit', (event) => {
    event.preventDefault();
    serverChange('server.version', { version: Number($('version-input').value) },
      'Version set');
  });
  $('notice-form').addEventListener('submit', (event) => {
    event.preventDefault();
    serverChange('server.notice', { text: $('notice-input').value }, 'Notice set');
  });

  // Mailbox.
  async function loadMail() {
    const mails = (await action('mail.list')).filter((m) => !m.removed && m.index > 1);
    const body = fill('mail-table', mails,
      [(m) => m.index, (m) => m.code, (m) => m.text, (m) => m.expiry, () => '']);
    Array.from(body.rows).forEach((row, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Remove';
      button.setAttribute('aria-label', 'Remove mail ' + mails[i].index);
      button.addEventListener('click', () => {
        if (!confirm('Remove mail ' + mails[i].index + '? Players not yet offered it never will be.')) return;
        attempt(async () => {
          await action('mail.remove', { index: mails[i].index });
          await loadMail();
        }, 'Mail removed');
      });
      row.cells[4].appendChild(button);
    });
  }

  $('mail-form').addEventListener('submit', (event) => {
    event.preventDefault();
    attempt(async () => {
      await action('mail.add', {
        code: $('mail-code').value,
        text: $('mail-text').value,
        expiry: gameDate($('mail-expiry').value),
      });
      $('mail-text').value = '';
      await loadMail();
    }, 'Mail added');
  });

  // Player.
  let player = '';

  async function loadPlayer() {
    const view = await action('player.show', { nickname: player });
    $('player-name').textContent = view.nickname;
    $('player-uid').textContent = view.uid;
    const info = view.userInfo && typeof view.userInfo === 'object' ? view.userInfo : {};
    fill('player-account', Object.keys(info).map((k) => [k, info[k]]),
      [(e) => e[0], (e) => shown(e[1])]);
    $('player-record').textContent = JSON.stringify(view.playerDT, null, 1);
    $('player-view').hidden = false;
  }

  function playerChange(name, args, done) {
    attempt(async () => {
      await action(name, Object.assign({ nickname: player }, args));
      await loadPlayer();
    }, done);
  }

  $('player-form').addEventListener('submit', (event) => {
    event.preventDefault();
    player = $('player-nickname').value;
    $('player-view').hidden = true;
    attempt(loadPlayer);
  });
  $('ban-form').addEventListener('submit', (event) => {
    event.preventDefault();
    playerChange('player.ban', { until: gameDate($('ban-until').value) }, 'Banned from chat');
  });
  $('ban-lift').addEventListener('click',
    () => playerChange('player.ban', { until: '' }, 'Chat ban lifted'));
  $('ranklimit-on').addEventListener('click',
    () => playerChange('player.rankLimit', { on: true }, 'Kept off the leaderboards'));
  $('ranklimit-off').addEventListener('click',
    () => playerChange('player.rankLimit', { on: false }, 'Back on the leaderboards'));
  $('reload-reset').addEventListener('click',
    () => playerChange('player.resetReload', {}, 'Restore counters reset'));

  // Leaderboards.
  const boardNames = { gold: 'Gold', sandbag: 'Sandbag', highSandbag: 'Reinforced sandbag' };

  async function loadBoard(board) {
    const rows = await action('board.read', { board, limit: 100 });
    $('board-caption').textContent = boardNames[board] + ': the best ' + rows.length;
    fill('board-table', rows, [(r) => r.position, (r) => r.nickname,
      (r) => typeof r.value === 'number' ? r.value.toLocaleString('en') : shown(r.value)]);
    for (const button of document.querySelectorAll('[data-board]')) {
      button.setAttribute('aria-pressed', String(button.dataset.board === board));
    }
  }

  for (const button of document.querySelectorAll('[data-board]')) {
    button.addEventListener('click', () => attempt(() => loadBoard(button.dataset.board)));
  }

  // Live figures.
  const figures = [
    { key: 'connections', label: 'Connections' },
    { key: 'streams', label: 'Open streams' },
    { key: 'requestsPerSecond', label: 'Requests per second' },
    { key: 'writesPerSecond', label: 'Writes per second' },
    { key: 'p99Ms', label: 'p99 latency (ms)' },
    { key: 'storeMegabytes', label: 'Store size (MB)' },
  ];
  const livePoints = 60;
  let liveCharts = null;

  function makeLiveCharts() {
    const box = $('live-charts');
    liveCharts = figures.map((f) => {
      const figure = document.createElement('figure');
      const holder = document.createElement('div');
      holder.className = 'chart';
      const canvas = document.createElement('canvas');
      canvas.id = 'live-' + f.key;
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', f.label + ' over the last minutes');
      holder.appendChild(canvas);
      const caption = document.createElement('figcaption');
      caption.id = 'live-' + f.key + '-now';
      figure.append(holder, caption);
      box.appendChild(figure);
      const chart = new Chart(canvas, {
        type: 'line',
        data: { labels: [], datasets: [{ label: f.label, data: [], borderColor: '#1f77b4',
          pointRadius: 0 }] },
        options: { animation: false, maintainAspectRatio: false,
          scales: { y: { beginAtZero: true } }, plugins: { legend: { display: true } } },
      });
      return { f, chart, caption };
    });
  }

  async function pollLive() {
    const now = await api('GET', '/console/api/figures');
    now.storeMegabytes = Math.round(now.storeBytes / 1e4) / 100;
    const label = new Date().toLocaleTimeString('en-GB');
    for (const { f, chart, caption } of liveCharts) {
      chart.data.labels.push(label);
      chart.data.datasets[0].data.push(now[f.key]);
      if (chart.data.labels.length > livePoints) {
        chart.data.labels.shift();
        chart.data.datasets[0].data.shift();
      }
      chart.update();
      caption.textContent = f.label + ': ' + now[f.key];
    }
  }

  function startLive() {
    if (!liveCharts) makeLiveCharts();
    stopLive();
    liveTimer = setInterval(() => attempt(pollLive), 3000);
    return pollLive();
  }

  function stopLive() {
    if (liveTimer) clearInterval(liveTimer);
    liveTimer = 0;
  }

  // Audit log.
  async function loadAudit(older) {
    const entries = await action('audit.list', { limit: 50, before: older ? auditBefore : 0 });
    if (entries.length) auditBefore = entries[entries.length - 1].id;
    const body = $('audit-table').tBodies[0];
    if (!older) body.replaceChildren();
    for (const e of entries) {
      const row = body.insertRow();
      cell(row, e.time, true);
      for (const text of [e.actor, e.action, e.target, shown(e.before), shown(e.after)]) {
        cell(row, text);
      }
    }
    $('audit-older').hidden = entries.length === 0;
  }

  $('audit-older').addEventListener('click', () => attempt(() => loadAudit(true)));

  // Balance reports.
  async function loadReports() {
    const reports = await api('GET', '/console/api/reports');
    const list = $('reports-list');
    list.replaceChildren();
    if (!reports.length) {
      const item = document.createElement('li');
      item.textContent = 'No report yet.';
      list.appendChild(item);
    }
    for (const r of reports) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = '/console/reports/' + encodeURIComponent(r.name);
      link.target = '_blank';
      link.rel = 'noopener';
      link.textContent = r.name;
      item.append(link, ' (' + new Date(r.modified * 1000).toISOString().slice(0, 16)
        .replace('T', ' ') + ', ' + Math.round(r.bytes / 1024) + ' KB)');
      list.appendChild(item);
    }
  }

  // --- Start: signed in already, or the sign-in form.
  api('GET', '/console/api/session').then(signedIn, () => signedOut());
})();
