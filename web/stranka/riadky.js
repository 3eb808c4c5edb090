// The rows of the texts the game module hands the page: one row a line, fields separated by
// tabs, in the order rozhranie.js gives (the build writes it from the module's own table).
// The last field takes the rest of the line.

function rozober(riadok, polia) {
  const hodnoty = riadok.split('\t');
  const zvysok = hodnoty.splice(polia.length - 1).join('\t');
  hodnoty.push(zvysok);
  const z = {};
  polia.forEach((p, i) => { z[p.meno] = p.cislo ? Number(hodnoty[i]) : hodnoty[i]; });
  return z;
}

// Every row of the text, each an object named by the fields.
export function riadky(text, polia) {
  return text.split('\n').filter((r) => r !== '').map((r) => rozober(r, polia));
}

export function riadok(text, polia) {
  return rozober(text.replace(/\n$/, ''), polia);
}
