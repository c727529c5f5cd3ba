// Runs work in the task after the next frame, once that frame is drawn: a layout read then is
// the one the frame made, not one more.
export const afterFrame = (work) => requestAnimationFrame(() => setTimeout(work));
