// Figures of the browser version, side by side in one run: the rules' ticks a second natively,
// under node and inside headless Chromium at levels 1, 100 and 1000; the page's download size;
// the time from loading the page to its first frame; the time to prove a replay natively and in
// the score table's Web Worker.
//
//   node cisla.cjs [REPLAY...]   with NAUVIK_WEB, NAUVIK_SIM and NODE_PATH as for
//                                prehliadac.cjs; the replays proved (tests/golden/hra.replay
//                                when none is given)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { spustiServer } = require('./server.cjs');
const { spustiChromium } = require('./nastroje.cjs');

const WEB = process.env.NAUVIK_WEB;
const SIM = process.env.NAUVIK_SIM;
// Ticks timed at each level: about a second of work natively.
const LEVELY = [[1, 40000], [100, 2000], [1000, 100]];  // CPU time is counted in 10 ms steps

// CPU time (ms) of a nauvik-sim run: the machine is shared, and CPU time is what the rules cost
// whatever else runs.
function casSimulatora(prikaz, args, level, tiky, priecinok) {
  const skript = path.join(priecinok, `level${level}.script`);
  fs.writeFileSync(skript, `1 level ${level}\n`);
  return casPrikazu(prikaz, [...args, '--ticks', String(tiky), '--every', '0', '--script', skript],
                    priecinok);
}

function casPrikazu(prikaz, args, priecinok) {
  const cas = path.join(priecinok, 'cas');
  execFileSync('/usr/bin/time', ['-f', '%U %S', '-o', cas, prikaz, ...args], { stdio: 'ignore' });
  const [u, sys] = fs.readFileSync(cas, 'utf8').trim().split(/\s+/).map(Number);
  return (u + sys) * 1000;
}

// The score table's proof of a replay in a fresh worker: ms of the first proof (what the table
// waits for) and of the same once more in that worker; and the answer.
async function dokazVoWorkeri(stranka, text) {
  return stranka.evaluate(async (t) => {
    const w = new Worker('dokaz.js', { type: 'module' });
    const dokaz = (id) => new Promise((ok) => {
      w.onmessage = (e) => ok(e.data);
      w.postMessage({ id, text: t, skore: 0, level: 0 });
    });
    const prvy = await dokaz(1);
    const druhy = await dokaz(2);
    w.terminate();
    return { prvy: prvy.ms, druhy: druhy.ms, sprava: prvy.vysledok.sprava };
  }, text);
}

// CPU time (ms) used so far by every process of the browser started on this profile.
function casPrehliadaca(profil) {
  const tik = 100;  // USER_HZ on Linux
  let spolu = 0;
  for (const pid of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(pid)) continue;
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profil)) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const polia = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      spolu += (Number(polia[11]) + Number(polia[12])) * 1000 / tik;
    } catch (e) { /* the process has gone */ }
  }
  return spolu;
}

async function main() {
  const priecinok = fs.mkdtempSync(path.join(os.tmpdir(), 'nauvik-cisla-'));
  const server = await spustiServer(WEB, {
    '/meranie.html': '<!doctype html><title>meranie</title><script src="/nauvik-meranie.js"></script>' });
  const koren = `http://127.0.0.1:${server.address().port}`;
  const { prehliadac } = await spustiChromium({ profil: priecinok });
  try {
    const stranka = await prehliadac.newPage();
    const prve = [];
    for (let i = 0; i < 3; ++i) {
      await stranka.goto(`${koren}/stranka/index.html`, { waitUntil: 'load' });
      await stranka.waitForFunction(() => window.nauvik.prvaSnimka() !== null);
      prve.push(await stranka.evaluate(() => window.nauvik.prvaSnimka()));
    }
    await stranka.goto(`${koren}/meranie.html`, { waitUntil: 'load' });
    await stranka.evaluate(async () => { window.meranie = await NauvikMeranie(); });

    console.log('ticks a second of the rules (nauvik-sim\'s replay, best of 5, CPU time;' +
                ` load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores):`);
    console.log('level  native    node     Chromium  Chromium/native');
    for (const [level, tiky] of LEVELY) {
      const najlepsi = async (f) => {
        let m = Infinity;
        for (let i = 0; i < 5; ++i) m = Math.min(m, await f());
        return m;
      };
      const nativne = await najlepsi(async () => casSimulatora(SIM, [], level, tiky, priecinok));
      const node = await najlepsi(async () => casSimulatora(process.execPath,
          [path.join(WEB, 'nauvik-sim.js')], level, tiky, priecinok));
      const chromium = await najlepsi(async () => {
        const od = casPrehliadaca(priecinok);
        await stranka.evaluate((l, t) => window.meranie.zmeraj(l, t), level, tiky);
        return casPrehliadaca(priecinok) - od;
      });
      const zaSekundu = (ms) => Math.round(tiky * 1000 / ms);
      console.log(`${String(level).padEnd(6)} ${String(zaSekundu(nativne)).padEnd(9)} ` +
                  `${String(zaSekundu(node)).padEnd(8)} ${String(zaSekundu(chromium)).padEnd(9)} ` +
                  `${(chromium / nativne).toFixed(2)}`);
    }

    const zaznamy = process.argv.length > 2 ? process.argv.slice(2)
      : [path.join(__dirname, '../golden/hra.replay')];
    await stranka.goto(`${koren}/stranka/index.html`, { waitUntil: 'load' });
    console.log('proving a replay: native nauvik-sim --replay --check (CPU time, the whole process) and ' +
                'the score table\'s Web Worker in Chromium (its first proof, then once more):');
    for (const z of zaznamy) {
      const nativne = casPrikazu(SIM, ['--replay', z, '--check'], priecinok);
      const w = await dokazVoWorkeri(stranka, fs.readFileSync(z, 'utf8'));
      console.log(`${path.basename(z)}: ${w.sprava}; native ${nativne.toFixed(0)} ms, ` +
                  `worker ${w.prvy.toFixed(0)} ms, then ${w.druhy.toFixed(0)} ms`);
    }

    let surove = 0;
    let gzip = 0;
    const subory = [];
    const prejdi = (p) => {
      for (const z of fs.readdirSync(p, { withFileTypes: true })) {
        const c = path.join(p, z.name);
        if (z.isDirectory()) { prejdi(c); continue; }
        const data = fs.readFileSync(c);
        surove += data.length;
        gzip += zlib.gzipSync(data, { level: 9 }).length;
        subory.push(c);
      }
    };
    prejdi(path.join(WEB, 'stranka'));
    console.log(`page download: ${subory.length} files, ${(surove / 1024).toFixed(0)} KiB, ` +
                `${(gzip / 1024).toFixed(0)} KiB gzip-compressed`);
    console.log(`load to first frame: ${prve.map((t) => t.toFixed(0)).join(', ')} ms ` +
                '(three loads from 127.0.0.1, the first with an empty cache)');
  } finally {
    await prehliadac.close();
    server.close();
    fs.rmSync(priecinok, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
