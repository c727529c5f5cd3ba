// The console the program reads and writes through WASI: standard output goes to a function
// of the page, standard input comes from the lines the page sends, and what the program
// writes to descriptor 3, the graph, goes to another function. Only the five calls the
// program makes are here (wasm-dis shows its imports).

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_SPIPE = 70;
const FILETYPE_CHARACTER_DEVICE = 2;

export class Console {
  // write(text): shows what the program wrote; graph(text): takes what it wrote to
  // descriptor 3; waiting(): the program waits for a line.
  constructor({ write, graph, waiting }) {
    this.write = write;
    this.graph = graph;
    this.waiting = waiting;
    this.memory = null;
    this.queued = new Uint8Array(0);  // sent and not yet read
    this.wakeUp = null;               // resolves the read that waits for a line
    // One decoder a descriptor: a character may be split between two writes.
    this.decoders = { 1: new TextDecoder(), 2: new TextDecoder(), 3: new TextDecoder() };
  }

  // Makes line, and a line end, the next input.
  send(line) {
    const bytes = new TextEncoder().encode(line + '\n');
    const joined = new Uint8Array(this.queued.length + bytes.length);
    joined.set(this.queued);
    joined.set(bytes, this.queued.length);
    this.queued = joined;
    if (this.wakeUp) {
      const wakeUp = this.wakeUp;
      this.wakeUp = null;
      wakeUp();
    }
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
        const take = fd === 3 ? this.graph : this.write;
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
        if (this.queued.length === 0) {
          this.waiting();
          // Wait for a line, then read again from the start of this call.
          return new Promise((resolve) => {
            this.wakeUp = resolve;
          }).then(() => this.readQueued(iovecs(iovs, count), read));
        }
        return this.readQueued(iovecs(iovs, count), read);
      }),
      fd_fdstat_get: (fd, stat) => {
        if (fd > 2) return ERRNO_BADF;
        new Uint8Array(this.memory.buffer, stat, 24).fill(0);
        view().setUint8(stat, FILETYPE_CHARACTER_DEVICE);
        return ERRNO_SUCCESS;
      },
      fd_seek: () => ERRNO_SPIPE,
      fd_close: () => ERRNO_SUCCESS,
    };
  }

  // Copies what is queued into the program's buffers; the count read goes to `read`.
  readQueued(buffers, read) {
    let taken = 0;
    for (const { at, length } of buffers) {
      const part = this.queued.subarray(taken, taken + length);
      new Uint8Array(this.memory.buffer, at, part.length).set(part);
      taken += part.length;
      if (part.length < length) break;
    }
    this.queued = this.queued.slice(taken);
    new DataView(this.memory.buffer).setUint32(read, taken, true);
    return ERRNO_SUCCESS;
  }
}
