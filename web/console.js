// The console the program reads and writes through WASI: standard output goes to a function
// of the page, standard input comes from the lines the page sends, and what the program
// writes on one of the page's channels (channels.js) goes to the page's function of that
// name; its arguments are the page's request (src/dialogue/page_request.hpp). Only the eight
// calls the program makes are here (wasm-dis shows its imports).

import { CHANNELS } from './channels.js';
import { Suspender } from './asyncify.js';

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_SPIPE = 70;
const FILETYPE_CHARACTER_DEVICE = 2;

// The most the program reads, and the longest it runs, before a read lets the page draw
// and take input: a pasted line of megabytes must not freeze the page while the program
// reads it. A MiB takes Chromium about 8 ms; the time bounds it on a slow phone.
export const SLICE_BYTES = 1 << 20;
const SLICE_MS = 40;

export class Console {
  // write(text): shows what the program wrote; channels[name](text): takes what it wrote on
  // the channel of that name; waiting(): the program waits for a line; args: the program's
  // arguments after its name ("--darstellung=komma,2").
  constructor({ write, channels, waiting, args = [] }) {
    this.write = write;
    // Each argument with its NUL, as the program's argv holds them.
    this.args = ['kurvendiskussion', ...args].map((arg) => new TextEncoder().encode(`${arg}\0`));
    this.waiting = waiting;
    // Where each descriptor's text goes: standard output and error to write, each channel
    // to the function of its name.
    this.takers = { 1: write, 2: write };
    for (const [fd, name] of Object.entries(CHANNELS)) this.takers[fd] = channels[name];
    this.memory = null;
    // Sent and not yet read: the lines as the page sent them, the first read up to `at`
    // (in UTF-16 units). Reads encode just what they take, straight into the program's
    // memory: a pasted line of megabytes is never copied, nor encoded at once.
    this.lines = [];
    this.wakeUp = null;  // resolves the read that waits for a line
    this.encoder = new TextEncoder();
    this.sliceStart = performance.now();
    // The reading's work, counted: reads, the UTF-16 units encoded, the times the page was
    // let in, and the most bytes read between two of them.
    this.work = { reads: 0, encoded: 0, yields: 0, mostBetweenYields: 0 };
    this.readSinceYield = 0;
    // One decoder a descriptor: a character may be split between two writes.
    this.decoders = Object.fromEntries(Object.keys(this.takers).map((fd) => [fd, new TextDecoder()]));
  }

  // The end of the input once the lines sent are read: a read then gets nothing, as from a
  // closed pipe (the self-check's run, src/dialogue/page_check.hpp).
  close() {
    this.closed = true;
  }

  // Makes line, and a line end, the next input.
  send(line) {
    this.lines.push({ text: line, at: 0 });
    if (this.wakeUp) {
      const wakeUp = this.wakeUp;
      this.wakeUp = null;
      wakeUp();
    }
  }

  // Runs the compiled program `module` to its end with this console as its WASI; rejects
  // with what stops it (a trap, or imports it cannot have).
  async run(module) {
    const suspender = new Suspender();
    const instance = new WebAssembly.Instance(module, {
      wasi_snapshot_preview1: this.imports(suspender),
    });
    this.memory = instance.exports.memory;
    await suspender.start(instance, '_start');
  }

  // The imports of module "wasi_snapshot_preview1"; suspender lets fd_read wait.
  imports(suspender) {
    const view = () => new DataView(this.memory.buffer);
    // Each iovec is {pointer, length}: the parts of one read or write.
    const iovecs = (pointer, count) =>
      Array.from({ length: count }, (_, i) => ({
        at: view().getUint32(pointer + 8 * i, true),
        length: view().getUint32(pointer + 8 * i + 4, true),
      }));
    return {
      fd_write: (fd, iovs, count, written) => {
        const decoder = this.decoders[fd];
        if (!decoder) return ERRNO_BADF;
        const take = this.takers[fd];
        let total = 0;
        for (const { at, length } of iovecs(iovs, count)) {
          take(decoder.decode(new Uint8Array(this.memory.buffer, at, length), { stream: true }));
          total += length;
        }
        view().setUint32(written, total, true);
        return ERRNO_SUCCESS;
      },
      fd_read: suspender.wrap((fd, iovs, count, read) => {
        if (fd !== 0) return ERRNO_BADF;
        this.work.reads += 1;
        const resume = () => {
          this.sliceStart = performance.now();
          this.readSinceYield = 0;
          this.work.yields += 1;
          return this.readQueued(iovecs(iovs, count), read);
        };
        if (this.lines.length === 0 && this.closed) return this.readQueued([], read);
        if (this.lines.length === 0) {
          this.waiting();
          // Wait for a line: the program's stack is saved meanwhile, and this very call
          // then returns what it reads from the line.
          return new Promise((resolve) => {
            this.wakeUp = resolve;
          }).then(resume);
        }
        // Long at work: let the page draw and take input first, then read on.
        if (this.readSinceYield >= SLICE_BYTES || performance.now() - this.sliceStart > SLICE_MS) {
          return new Promise((resolve) => setTimeout(resolve, 0)).then(resume);
        }
        return this.readQueued(iovecs(iovs, count), read);
      }),
      fd_fdstat_get: (fd, stat) => {
        if (fd > 2) return ERRNO_BADF;
        new Uint8Array(this.memory.buffer, stat, 24).fill(0);
        view().setUint8(stat, FILETYPE_CHARACTER_DEVICE);
        return ERRNO_SUCCESS;
      },
      args_sizes_get: (count, size) => {
        view().setUint32(count, this.args.length, true);
        view().setUint32(size, this.args.reduce((sum, arg) => sum + arg.length, 0), true);
        return ERRNO_SUCCESS;
      },
      args_get: (argv, buffer) => {
        this.args.forEach((arg, i) => {
          view().setUint32(argv + 4 * i, buffer, true);
          new Uint8Array(this.memory.buffer, buffer, arg.length).set(arg);
          buffer += arg.length;
        });
        return ERRNO_SUCCESS;
      },
      fd_seek: () => ERRNO_SPIPE,
      fd_close: () => ERRNO_SUCCESS,
      // The program's main returns 0; only a status other than 0 would come here, and the
      // run stops as at a trap.
      proc_exit: (status) => {
        throw new WebAssembly.RuntimeError(`exit ${status}`);
      },
    };
  }

  // Encodes what is queued into the program's buffers, as much as they take; the count read
  // goes to `read`.
  readQueued(buffers, read) {
    let taken = 0;
    for (const { at, length } of buffers) {
      let filled = 0;
      while (filled < length && this.lines.length > 0) {
        const line = this.lines[0];
        const room = new Uint8Array(this.memory.buffer, at + filled, length - filled);
        if (line.at === line.text.length) {
          room[0] = 0x0a;  // the line end, once the line is read
          filled += 1;
          this.lines.shift();
          continue;
        }
        // A UTF-16 unit takes at most three bytes: no more units than that fill the room,
        // and never half of a pair that encodes one character.
        let end = Math.min(line.text.length, line.at + Math.max(2, Math.floor(room.length / 3)));
        const last = line.text.charCodeAt(end - 1);
        if (end < line.text.length && last >= 0xd800 && last <= 0xdbff) end -= 1;
        const units = line.text.slice(line.at, end);
        const { read: used, written } = this.encoder.encodeInto(units, room);
        this.work.encoded += units.length;
        if (written === 0) break;  // a character that needs more room than is left
        line.at += used;
        filled += written;
      }
      taken += filled;
      if (filled < length) break;
    }
    this.readSinceYield += taken;
    this.work.mostBetweenYields = Math.max(this.work.mostBetweenYields, this.readSinceYield);
    new DataView(this.memory.buffer).setUint32(read, taken, true);
    return ERRNO_SUCCESS;
  }
}
