// Runs a WebAssembly program whose imports may wait for a Promise, although the program
// itself calls them as plain functions: binaryen's Asyncify pass (wasm-opt --asyncify) lets
// the program's stack be saved ("unwound") while the page waits, and restored ("rewound")
// to the very call that waited, which then returns the awaited value.


// What asyncify_get_state() says the program is doing.
const State = Object.freeze({
  NORMAL: 0,     // running, or returned
  UNWINDING: 1,  // saving its stack on the way out of a call that waits
  REWINDING: 2,  // restoring its stack on the way back into that call
});

export class Suspender {
  // Call before instantiating; wrap() the imports that may wait, then start() the program.
  constructor() {
    this.exports = null;
    this.data = null;     // address of Asyncify's [start, end] record in the program's memory
    this.pending = null;  // the Promise an import waits for while the stack is unwound
    this.result = undefined;
  }

  // Throws unless the program is in one of the states given: an import called while the
  // stack unwinds, say, would read and write the wrong memory.
  expectState(where, ...states) {
    const state = this.exports.asyncify_get_state();
    if (!states.includes(state)) throw new Error(`Asyncify: state ${state} ${where}`);
    return state;
  }

  // An import that returns a Promise when it must wait, a value otherwise.
  wrap(importFunction) {
    return (...args) => {
      const state = this.expectState('in an import', State.NORMAL, State.REWINDING);
      if (state === State.REWINDING) {  // the wait is over: the call returns its value
        this.exports.asyncify_stop_rewind();
        return this.result;
      }
      const value = importFunction(...args);
      if (!(value instanceof Promise)) return value;
      this.pending = value;
      if (this.data === null) {
        const room = this.exports.kurve_asyncify_data;
        if (!(room instanceof WebAssembly.Global)) throw new Error('Asyncify: no kurve_asyncify_data');
        this.data = room.value;
      }
      this.exports.asyncify_start_unwind(this.data);
      return 0;  // ignored: the program unwinds now
    };
  }

  // Runs the export `name` to its end, waiting wherever an import waits.
  async start(instance, name) {
    this.exports = instance.exports;
    // The program's own room for its saved stack, with the record of where it starts and
    // ends already filled in (src/dialogue/page_asyncify.cpp); looked for only when the
    // program first waits, so that a program that fails before is told as that failure.
    this.data = null;
    for (;;) {
      this.exports[name]();
      const state = this.expectState(`after ${name} returned`, State.NORMAL, State.UNWINDING);
      if (state === State.NORMAL) return;  // the program's end
      this.exports.asyncify_stop_unwind();
      this.result = await this.pending;
      this.exports.asyncify_start_rewind(this.data);
    }
  }
}
