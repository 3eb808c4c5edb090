// Long work cut into tasks short enough for a slow phone to stay responsive between them:
// awaiting this lets the browser paint and answer input first.
export const dalsiaUloha = () => (globalThis.scheduler && scheduler.yield ? scheduler.yield()
  : new Promise((hotovo) => setTimeout(hotovo, 0)));
