// make web-bench's Lighthouse figures for the built page: the mobile default and the desktop
// preset, each category's score and the bytes transferred. Not a test: figures to compare.
//
//   node lighthouse.cjs   with NAUVIK_WEB (the browser build), NAUVIK_LIGHTHOUSE (its CLI),
//                         CHROME_PATH (Debian's chromium)
'use strict';

const { promisify } = require('util');
const execFile = promisify(require('child_process').execFile);
const { spustiServer } = require('./server.cjs');

async function main() {
  const server = await spustiServer(process.env.NAUVIK_WEB);
  const adresa = `http://127.0.0.1:${server.address().port}/stranka/index.html`;
  try {
    for (const [nazov, volby] of [['mobile', []], ['desktop', ['--preset=desktop']]]) {
      // Not execFileSync: the page's server answers from this very process.
      const { stdout } = await execFile(process.env.NAUVIK_LIGHTHOUSE, [adresa, '--output=json',
        '--output-path=stdout', '--quiet', '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
        ...volby], { encoding: 'utf8', maxBuffer: 1 << 28 });
      const v = JSON.parse(stdout);
      const skore = Object.values(v.categories).map((k) => `${k.title} ${Math.round(k.score * 100)}`);
      const bajty = v.audits['total-byte-weight'].numericValue;
      const poziadavky = v.audits['network-requests'].details.items.length;
      // The longest tasks on the page's thread, at the run's CPU slowdown.
      const ulohy = ((v.audits['long-tasks'].details || {}).items || []).slice(0, 3)
        .map((u) => `${Math.round(u.duration)} ms (${String(u.url).replace(/^.*\//, '') || '?'})`);
      console.log(`${nazov}: ${skore.join(', ')}; ${(bajty / 1024).toFixed(0)} KiB in ${poziadavky} ` +
                  `requests; longest tasks ${ulohy.join(', ') || 'none'}`);
      const miery = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index',
                     'total-blocking-time', 'cumulative-layout-shift']
        .map((m) => `${v.audits[m].title} ${v.audits[m].displayValue} (${Math.round(v.audits[m].score * 100)})`);
      console.log('  ' + miery.join(', '));
      for (const a of Object.values(v.audits)) {
        if (a.score !== null && a.score < 0.9 && a.scoreDisplayMode === 'binary') console.log(`  failed: ${a.id}`);
      }
    }
  } finally {
    server.close();
  }
}

main().catch((e) => { console.error(e.message); process.exit(1); });
