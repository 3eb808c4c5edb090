// The browser tests' checks: each named, the next runs after one fails, and the run ends with
// how many passed.
'use strict';

const vysledky = [];

async function over(meno, test) {
  const od = Date.now();
  try {
    await test();
    vysledky.push([meno, null]);
    console.log(`ok    ${meno} (${Date.now() - od} ms)`);
  } catch (e) {
    vysledky.push([meno, e]);
    console.log(`FAIL  ${meno}: ${e.message}`);
  }
}

function ocakavaj(podmienka, sprava) {
  if (!podmienka) throw new Error(sprava);
}

const cakaj = (ms) => new Promise((r) => setTimeout(r, ms));

// Prints the count and ends the process: 0 when every check passed.
function skonci() {
  const zlyhane = vysledky.filter(([, e]) => e !== null);
  console.log(`${vysledky.length - zlyhane.length} of ${vysledky.length} passed`);
  process.exit(zlyhane.length === 0 ? 0 : 1);
}

module.exports = { over, ocakavaj, cakaj, skonci };
