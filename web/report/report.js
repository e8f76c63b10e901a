// Draws the balance report's charts from the page's data block (id "balance-data").
(function () {
  'use strict';
  const data = JSON.parse(document.getElementById('balance-data').textContent);
  const runs = data.runs;
  const names = data.floorNames;
  const colours = ['#1f77b4', '#d62728', '#2ca02c', '#9467bd', '#ff7f0e', '#17becf', '#8c564b'];
  const training = [
    { slot: 1, label: 'speed' },
    { slot: 2, label: 'sight' },
    { slot: 6, label: 'skill damage' },
    { slot: 7, label: 'equipment amplification' },
    { slot: 8, label: 'basic-attack damage' },
  ];
  const dashes = [[], [6, 3], [2, 2], [8, 2, 2, 2], [1, 4]];

  Chart.defaults.animation = false;
  Chart.defaults.maintainAspectRatio = false;

  function colour(i) {
    return colours[i % colours.length];
  }

  function floorLabel(floor) {
    return floor + ' ' + (names[floor - 1] || '');
  }

  function draw(id, config) {
    const canvas = document.getElementById('chart-' + id);
    canvas.parentElement.style.height = '22rem';
    new Chart(canvas, config);
  }

  function hoursAxis() {
    return { type: 'linear', title: { display: true, text: 'hours played' }, min: 0 };
  }

  function overTime(id, yTitle, series, logarithmic) {
    draw(id, {
      type: 'line',
      data: { datasets: series },
      options: {
        parsing: false,
        elements: { point: { radius: 0 } },
        scales: {
          x: hoursAxis(),
          y: { type: logarithmic ? 'logarithmic' : 'linear', title: { display: true, text: yTitle } },
        },
      },
    });
  }

  function perRun(value) {
    return runs.map((run, i) => ({
      label: 'seed ' + run.seed,
      borderColor: colour(i),
      backgroundColor: colour(i),
      data: run.samples.map((s) => ({ x: s.hours, y: value(s) })),
    }));
  }

  function perFloor(id, yTitle, floors, value) {
    draw(id, {
      type: 'bar',
      data: {
        labels: floors.map(floorLabel),
        datasets: runs.map((run, i) => ({
          label: 'seed ' + run.seed,
          backgroundColor: colour(i),
          data: floors.map((f) => value(run.floors[f - 1])),
        })),
      },
      options: { scales: { y: { beginAtZero: true, title: { display: true, text: yTitle } } } },
    });
  }

  const allFloors = names.map((_, i) => i + 1);
  overTime('earned', 'gold earned', perRun((s) => s.earned), false);
  perFloor('goldPerHour', 'gold per hour', allFloors, (f) => f.goldPerHour);
  perFloor('timePerFloor', 'hours', allFloors, (f) => f.seconds / 3600);
  overTime('strength', 'level', perRun((s) => s.levels[0]), false);
  const trainingSeries = [];
  runs.forEach((run, r) => {
    training.forEach((t, k) => {
      trainingSeries.push({
        label: t.label + (runs.length > 1 ? ' (seed ' + run.seed + ')' : ''),
        borderColor: colour(k),
        backgroundColor: colour(k),
        borderDash: dashes[r % dashes.length],
        data: run.samples.map((s) => ({ x: s.hours, y: s.levels[t.slot] })),
      });
    });
  });
  overTime('training', 'level', trainingSeries, false);
  overTime('damage', 'damage', perRun((s) => Math.max(1, s.damage)), true);
  perFloor('unlock', 'hours played', allFloors, (f) => f.unlockHours);
  document.body.dataset.chartsDrawn = 'true';
})();
